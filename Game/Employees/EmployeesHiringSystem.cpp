/*
 * Chooses the zone to hire into or fire from by narrowing one list: the built zones for a worker
 * type, then those with or without an associated employee. Hiring takes the front of its list and
 * firing the back. With zones A, B and C in that order and employees in A and B, a hire goes to C
 * and a fire to B. The lists are made anew on each call, and costs and salaries come straight from
 * the employees system.
 */
#include "Game/Employees/EmployeesHiringSystem.h"

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleStaticModel.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Employees {

using Game::Zones::BrovanEmployeeZoneController;

// Both systems are kept as references, so they must outlive this object.
EmployeesHiringSystem::EmployeesHiringSystem(Platform::DI::DiContainer& c)
    : EmployeesHiringSystem(c.Resolve<Tamsel::Zones::IZonesSystem>(), c.Resolve<Brovan::Employees::EmployeesSystem>()) {
}

EmployeesHiringSystem::Zones EmployeesHiringSystem::GetZonesBuiltForWorker(const std::string& workerType) const {
    return zones.Find<BrovanEmployeeZoneController>([&workerType](const BrovanEmployeeZoneController& zone) {
        const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
        // A zone without a Brovan model is left out before its static model is read.
        return zone.IsBuilt() && model && model->brovanStaticModel().workerType == workerType;
    });
}

EmployeesHiringSystem::Zones EmployeesHiringSystem::GetZonesWithoutWorker(const std::string& workerType) const {
    Zones found = GetZonesBuiltForWorker(workerType);
    // erase_if keeps the remaining zones in order, which the choice of front or back depends on.
    std::erase_if(found, [](const BrovanEmployeeZoneController* zone) { return zone->AssociatedEmployee(); });
    return found;
}

EmployeesHiringSystem::Zones EmployeesHiringSystem::GetZonesWithWorker(const std::string& workerType) const {
    Zones found = GetZonesBuiltForWorker(workerType);
    std::erase_if(found, [](const BrovanEmployeeZoneController* zone) { return !zone->AssociatedEmployee(); });
    return found;
}

void EmployeesHiringSystem::HireEmployee(const std::string& workerType) {
    const Zones free = GetZonesWithoutWorker(workerType);
    // The front zone is the only candidate: if its Employee() is null, nobody is hired and later
    // free zones are not tried.
    if (!free.empty() && free.front()->Employee()) free.front()->Employee()->HireEmployee();
}

void EmployeesHiringSystem::FireEmployee(const std::string& workerType) {
    const Zones staffed = GetZonesWithWorker(workerType);
    if (!staffed.empty() && staffed.back()->Employee()) staffed.back()->Employee()->FireEmployee();
}

double EmployeesHiringSystem::GetHiringCost(const std::string& workerType) const {
    return employees.CalculateHiringCost(workerType);
}

std::int32_t EmployeesHiringSystem::GetSalaryForWorker(const std::string& workerType) const {
    return employees.SalaryOf(workerType);
}

} // namespace Tamsel::Brovan::Game::Employees
