/*
 * Hires, places, fires, saves and restores the staff, keeping a registry of the salaried ones by
 * id. Hiring checks the price, makes the employee, takes the money, then puts it into the world
 * and its zone; firing frees the zone first and despawns last. A load makes employees through the
 * same creation and zone steps without charging, and sets aside records it cannot turn into
 * employees for the next save. The spawn service makes and despawns the controllers; the registry
 * holds bare pointers to them.
 */
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Secondary/IEmployeeSpawnService.h"
#include "Modules/Employees/Runtime/Secondary/IEmployeeZone.h"
#include "Modules/Employees/Runtime/Secondary/IEmployeesEventsListener.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleStaticModel.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IUnplacedZones.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Employees {

using Platform::Engine::Log;

// The unplaced-zones service is optional: when it is null, LoadPersistentData treats no zone as
// waiting.
EmployeesSystem::EmployeesSystem(Platform::DI::DiContainer& c)
    : EmployeesSystem(c.Resolve<Tamsel::People::IPeopleStaticModelsService>(), c.Resolve<Currency::ICurrencyService>(),
                      c.Resolve<Tamsel::Zones::IZonesSystem>(), c.Resolve<IEmployeeSpawnService>(),
                      c.Resolve<IEmployeesEventsListener>(), c.TryResolve<Tamsel::Zones::IUnplacedZones>()) {}

void EmployeesSystem::Initialize() {
    // Only forgets the entries; despawning registered employees is left to Dispose.
    hiredEmployees.clear();
    unplaced.clear();
}

void EmployeesSystem::Dispose() {
    // Despawning may touch the registry's owner only: go over a copy.
    const auto employees = hiredEmployees;
    hiredEmployees.clear();
    unplaced.clear();
    for (const auto& [id, employee] : employees) spawnService.DespawnEmployee(*employee);
}

const People::BrovanPeopleStaticModel* EmployeesSystem::FindRow(std::string_view staticId) const {
    // Null also when the row found is of another class, so callers need just one test.
    return dynamic_cast<const People::BrovanPeopleStaticModel*>(rows.FindPeopleStaticModel(staticId));
}

void EmployeesSystem::Register(EmployeeController& employee) {
    const People::BrovanPeopleModel* model = employee.brovanModel();
    // Saving, Find and Dispose go through this registry, so an employee with salary 0 is left out
    // of all three.
    if (model && model->brovanStaticModel.salary >= 1) hiredEmployees[employee.Id()] = &employee;
}

EmployeeController* EmployeesSystem::CreateEmployee(std::string_view staticId) {
    EmployeeController* employee = spawnService.CreateEmployee(staticId);
    if (!employee) {
        Log::Error("#Employees# No employee can be made of the people row " + std::string(staticId) + ".");
        return nullptr;
    }
    Register(*employee);
    return employee;
}

EmployeeController* EmployeesSystem::CreateEmployeeWithSpecificVisualId(std::string_view staticId,
                                                                        std::int32_t visualId) {
    EmployeeController* employee = CreateEmployee(staticId);
    if (employee) employee->AssignSpecificVisualId(visualId);
    return employee;
}

EmployeeController* EmployeesSystem::HireEmployee(const std::string& staticId, IEmployeeZone* zone,
                                                  std::int32_t visualId) {
    // Tested first so that a hire the player cannot pay for creates nothing. An id without a row
    // is priced at 0.0, so this check does not tell whether the row exists.
    if (!zone || !CanAffordEmployee(staticId)) return nullptr;
    // Made before it is paid for: a row that makes no employee costs nothing.
    EmployeeController* employee = CreateEmployeeWithSpecificVisualId(staticId, visualId);
    if (!employee) return nullptr;
    Tamsel::Currency::ICurrencyController* money = currency.MoneyController();
    // The spend itself decides, whatever the earlier check said. When it fails, the employee
    // leaves the registry before it is despawned, so no pointer to it stays behind.
    if (!money || !money->SpendAmount(CalculateHiringCost(staticId), HIRE_ITEM_TYPE, staticId, "")) {
        hiredEmployees.erase(employee->Id());
        spawnService.DespawnEmployee(*employee);
        return nullptr;
    }
    SpawnInWorldAndAssociateEmployeeToZone(*employee, zone);
    // Unpaid staff are neither registered nor counted: being unsaved, they are made anew at every launch and
    // would count as hired each time.
    if (hiredEmployees.contains(employee->Id())) listener.OnEmployeeHired(*employee);
    return employee;
}

void EmployeesSystem::FireEmployee(EmployeeController& employee) {
    // The event and Fired come while the employee still has its zone. The zone is then freed
    // without OnEmployeeFreeFromZone, as the listener gets OnEmployeeFired at the end. The
    // registry entry goes before the despawn because its key is read from the employee.
    employee.SendEvent(FIRED_EVENT);
    employee.Fired();
    FreeEmployeeFromZone(employee, false);
    hiredEmployees.erase(employee.Id());
    spawnService.DespawnEmployee(employee);
    listener.OnEmployeeFired();
}

bool EmployeesSystem::AssociateEmployeeToZone(EmployeeController& employee, IEmployeeZone* zone) {
    if (!zone) return false;
    // The old zone is let go before the new link is made, and the state machine restarts once both
    // sides of that link are set. A move from one zone to another therefore restarts it twice,
    // first free and then placed, and the listener hears of both steps.
    FreeEmployeeFromZone(employee, true);
    if (People::PeopleAssociatedZoneSubController* associated = employee.AssociatedZone())
        associated->AssociateZone(&zone->EmployeeZone());
    zone->AssignEmployee(employee);
    employee.RestartFSM();
    listener.OnEmployeeAssociatedToZone(employee);
    return true;
}

void EmployeesSystem::SpawnInWorldAndAssociateEmployeeToZone(EmployeeController& employee, IEmployeeZone* zone) {
    // Into the world before the zone, so that the restart on association finds the employee
    // already spawned.
    employee.SpawnInWorld();
    AssociateEmployeeToZone(employee, zone);
}

void EmployeesSystem::FreeEmployeeFromZone(EmployeeController& employee, bool callListener) {
    People::PeopleAssociatedZoneSubController* associated = employee.AssociatedZone();
    // An employee without a zone is left as it is: no restart and no call to the listener.
    if (!associated || !associated->HasZone()) return;
    // Only the zone's own employee is forgotten there: a zone that took another keeps it.
    if (auto* zone = dynamic_cast<IEmployeeZone*>(associated->AssociatedZone());
        zone && zone->AssociatedEmployee() == &employee)
        zone->FreeEmployee();
    // The employee's side is cleared even when the zone keeps someone else, so the two sides are
    // undone independently.
    associated->FreeZone();
    employee.RestartFSM();
    if (callListener) listener.OnEmployeeFreeFromZone(employee);
}

bool EmployeesSystem::CanAffordEmployee(std::string_view templateId) const {
    const Tamsel::Currency::ICurrencyController* money = currency.MoneyController();
    // Without a money controller nobody is affordable, whatever the price.
    return money && money->CanAffordCurrencyPrice(CalculateHiringCost(templateId));
}

double EmployeesSystem::CalculateHiringCost(std::string_view templateId) const {
    const People::BrovanPeopleStaticModel* row = FindRow(templateId);
    return row ? CalculateHiringCost(*row) : 0.0;
}

double EmployeesSystem::CalculateHiringCost(const People::BrovanPeopleStaticModel& row) { return row.hireCost; }

std::int32_t EmployeesSystem::SalaryOf(std::string_view templateId) const {
    const People::BrovanPeopleStaticModel* row = FindRow(templateId);
    // An id without a row gives 0, the same answer as for unpaid staff.
    return row ? row->salary : 0;
}

// An empty filter gives the whole registry. Unpaid staff are not in it and so are never found.
std::vector<EmployeeController*> EmployeesSystem::Find(const Filter& filter) const {
    std::vector<EmployeeController*> found;
    for (const auto& [id, employee] : hiredEmployees)
        if (!filter || filter(*employee)) found.push_back(employee);
    return found;
}

EmployeesSystemPersistentModel EmployeesSystem::GeneratePersistentData() const {
    EmployeesSystemPersistentModel record;
    for (const auto& [id, employee] : hiredEmployees) {
        EmployeePersistentModel saved;
        // The generated record comes back as the base type, so its fields are assigned into the
        // base part of the employee record.
        if (std::unique_ptr<People::BrovanPeoplePersistentModel> person = employee->GeneratePersistentData())
            static_cast<People::BrovanPeoplePersistentModel&>(saved) = *person;
        record.hiredEmployees.push_back(std::move(saved));
    }
    // Records set aside at load follow the live ones: 3 registered and 2 aside give 5 entries, so
    // those two last until their row or zone returns.
    record.hiredEmployees.insert(record.hiredEmployees.end(), unplaced.begin(), unplaced.end());
    return record;
}

void EmployeesSystem::LoadPersistentData(const EmployeesSystemPersistentModel* record) {
    // The list set aside is emptied even for a null record. The registry is not, so a load belongs
    // after Initialize: a second one would make the saved employees again.
    unplaced.clear();
    if (!record) return;
    for (const EmployeePersistentModel& saved : record->hiredEmployees) {
        // A zone waits only if the optional service is there and the record names a zone. No
        // employee is made then, as one whose zone is not found loses its zone id further down and
        // would be saved without it.
        const bool zoneWaits =
            unplacedZones && !saved.associatedZoneId.empty() && unplacedZones->IsUnplaced(saved.associatedZoneId);
        // The row is looked up before CreateEmployee, so a missing one gives the warning below
        // without the creation error as well.
        EmployeeController* employee = zoneWaits || !FindRow(saved.staticId) ? nullptr : CreateEmployee(saved.staticId);
        if (!employee) {
            Log::Warning("#Employees# A saved " + saved.staticId + " of " + saved.associatedZoneId +
                         (zoneWaits ? " works in a zone the game cannot place" : " has no people row to be made of") +
                         ": it is kept in the save as it is.");
            unplaced.push_back(saved);
            continue;
        }
        // Saved state goes in before the zone step, whose restart then runs on the loaded data.
        employee->LoadPersistentData(saved);
        // The cast gives null for a zone that takes no employees, which is then handled like a
        // zone not found.
        auto* zone = dynamic_cast<IEmployeeZone*>(zones.Find(saved.associatedZoneId));
        if (zone) {
            SpawnInWorldAndAssociateEmployeeToZone(*employee, zone);
            continue;
        }
        // Tied to no zone the game has: free, out of the world, until it is put into one.
        if (People::BrovanPeopleModel* model = employee->brovanModel()) model->associatedZoneId.clear();
        // An empty id gives no warning: that employee was already free when saved.
        if (!saved.associatedZoneId.empty())
            Log::Warning("#Employees# The zone " + saved.associatedZoneId + " of a saved " + saved.staticId +
                         " is no employee zone: the employee is freed from it and stays out of the world.");
    }
}

} // namespace Tamsel::Brovan::Employees
