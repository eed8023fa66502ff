/*
 * Holds the pointer to the zone's one worker and leaves hiring and firing to the employees
 * registry. A hire passes the registry this zone and the worker type of its static row, but only
 * AssignEmployee stores a worker here. FireEmployee goes through the registry, while FreeEmployee
 * just forgets the pointer. Inject has to come first, as the registry is found through the
 * container.
 */
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeNeededView.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneEmployeeSubController::BrovanZoneEmployeeSubController(BrovanEmployeeZoneController& zone)
    : BrovanZoneSubController(zone), employeeZone(zone) {}

void BrovanZoneEmployeeSubController::Inject(Platform::DI::DiContainer& c) {
    container = &c;
    employeeNeededViews = c.TryResolve<Brovan::Zones::IEmployeeNeededViewPool>();
}

Brovan::Employees::EmployeesSystem* BrovanZoneEmployeeSubController::EmployeesRegistry() {
    // The lookup is repeated on each call until it succeeds, and the result is then kept.
    if (!employeesSystem && container) employeesSystem = container->TryResolve<Brovan::Employees::EmployeesSystem>();
    return employeesSystem;
}

Brovan::Employees::EmployeeController* BrovanZoneEmployeeSubController::HireEmployee() {
    Brovan::Employees::EmployeesSystem* employees = EmployeesRegistry();
    const Brovan::Zones::BrovanZoneModel* model = employeeZone.brovanModel();
    if (!employees || !model) return nullptr;
    // The new employee is returned but not stored here; 0 is passed where the other hire gives its
    // visual id.
    return employees->HireEmployee(model->brovanStaticModel().workerType, &employeeZone, 0);
}

Brovan::Employees::EmployeeController* BrovanZoneEmployeeSubController::HireEmployeeWithVisualId(
    std::int32_t visualId) {
    Brovan::Employees::EmployeesSystem* employees = EmployeesRegistry();
    const Brovan::Zones::BrovanZoneModel* model = employeeZone.brovanModel();
    if (!employees || !model) return nullptr;
    Brovan::Employees::EmployeeController* hired =
        employees->HireEmployee(model->brovanStaticModel().workerType, &employeeZone, visualId);
    if (hired) hired->AssignSpecificVisualId(visualId);
    return hired;
}

Brovan::Employees::EmployeeController* BrovanZoneEmployeeSubController::AssignEmployee(
    Brovan::Employees::EmployeeController& value) {
    // Taking the one already here fires nobody.
    if (employee && employee != &value) FireEmployee();
    // Stored only after the firing, because FireEmployee acts on this same field and clears it;
    // the other order would fire the newcomer.
    employee = &value;
    return employee;
}

void BrovanZoneEmployeeSubController::FireEmployee() {
    Brovan::Employees::EmployeesSystem* employees = EmployeesRegistry();
    // Without a registry the employee stays in place.
    if (!employee || !employees) return;
    employees->FireEmployee(*employee);
    // The registry freed it from here already; a zone it was never associated with forgets it now.
    employee = nullptr;
}

void BrovanZoneEmployeeSubController::FreeEmployee() { employee = nullptr; }

void BrovanZoneEmployeeSubController::SendEventToLawyer(std::string_view eventName) {
    if (employee) employee->SendEvent(eventName);
}

void BrovanZoneEmployeeSubController::OnCaseAssigned(const Cases::CaseController&) {
    SendEventToLawyer(CLIENT_ASSIGNED_EVENT);
}

} // namespace Tamsel::Brovan::Game::Zones
