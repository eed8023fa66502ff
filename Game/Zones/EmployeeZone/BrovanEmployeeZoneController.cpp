/*
 * Connects a zone to its single worker by passing each employee call to a sub-controller that is
 * made in Initialize and dropped in Dispose. Outside that span the calls do nothing and the zone
 * reports no employee.
 */
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"

#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

BrovanEmployeeZoneController::BrovanEmployeeZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanZoneController(std::move(model)) {}

BrovanEmployeeZoneController::~BrovanEmployeeZoneController() = default;

void BrovanEmployeeZoneController::Initialize() {
    BrovanZoneController::Initialize();
    // Without a container the sub-controller is built directly; it then has no way to find the
    // employees registry and can't hire.
    if (Platform::DI::DiContainer* container = Container())
        employee = container->Instantiate<BrovanZoneEmployeeSubController>(*this);
    else
        employee = std::make_unique<BrovanZoneEmployeeSubController>(*this);
    employee->Initialize();
}

void BrovanEmployeeZoneController::Dispose() {
    // The base is disposed while the sub-controller still exists, so AssociatedEmployee still
    // answers during that step.
    BrovanZoneController::Dispose();
    if (employee) employee->Dispose();
    employee.reset();
}

Brovan::Employees::EmployeeController* BrovanEmployeeZoneController::AssociatedEmployee() const {
    return employee ? employee->AssociatedEmployee() : nullptr;
}

void BrovanEmployeeZoneController::AssignEmployee(Brovan::Employees::EmployeeController& value) {
    if (employee) employee->AssignEmployee(value);
}

void BrovanEmployeeZoneController::FreeEmployee() {
    if (employee) employee->FreeEmployee();
}

} // namespace Tamsel::Brovan::Game::Zones
