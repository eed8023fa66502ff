#pragma once

#include "Modules/Employees/Runtime/Primary/EmployeesSystemPersistentModel.h"
#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::People {
class IPeopleStaticModelsService;
}
namespace Tamsel::Zones {
class IUnplacedZones;
class IZonesSystem;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::People {
struct BrovanPeopleStaticModel;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Employees {

class EmployeeController;
class IEmployeeSpawnService;
class IEmployeeZone;
class IEmployeesEventsListener;

// The registry of salaried employees by person id: it hires them (paying the row's hiring cost), puts them into
// their zones, frees and fires them, and saves and restores them. Staff whose row pays no salary are made and
// work like the others but are never registered, so never saved, paid or listed.
class EmployeesSystem : public IEmployeesSystem {
public:
    static constexpr std::string_view FIRED_EVENT = "FIRED";
    // The money's item type of a hire.
    static constexpr const char* HIRE_ITEM_TYPE = "Employee";

    using Filter = std::function<bool(const EmployeeController&)>;

    EmployeesSystem(const Tamsel::People::IPeopleStaticModelsService& rows, Currency::ICurrencyService& currency,
                    const Tamsel::Zones::IZonesSystem& zones, IEmployeeSpawnService& spawnService,
                    IEmployeesEventsListener& listener, const Tamsel::Zones::IUnplacedZones* unplacedZones = nullptr)
        : rows(rows), currency(currency), zones(zones), spawnService(spawnService), listener(listener),
          unplacedZones(unplacedZones) {}
    explicit EmployeesSystem(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

    // Null when the row makes no employee; registered when the row pays a salary.
    EmployeeController* CreateEmployee(std::string_view staticId);
    // The same, with that look and a name drawn.
    EmployeeController* CreateEmployeeWithSpecificVisualId(std::string_view staticId, std::int32_t visualId);

    // Null, and nothing changes, without a zone, when the money does not cover the hiring cost or when no
    // employee can be made of the row; otherwise the cost is paid and the employee is in the zone.
    EmployeeController* HireEmployee(const std::string& staticId, IEmployeeZone* zone, std::int32_t visualId);
    // "FIRED" to its machine, Fired(), out of its zone unheard, out of the registry and despawned.
    void FireEmployee(EmployeeController& employee);

    // False without a zone. The employee leaves its zone (heard), joins this one (whose employee is fired)
    // and its machine restarts.
    bool AssociateEmployeeToZone(EmployeeController& employee, IEmployeeZone* zone);
    void SpawnInWorldAndAssociateEmployeeToZone(EmployeeController& employee, IEmployeeZone* zone);
    // Nothing for an employee without a zone.
    void FreeEmployeeFromZone(EmployeeController& employee, bool callListener);

    bool CanAffordEmployee(std::string_view templateId) const;
    // The row's hiring cost; 0 without a row.
    double CalculateHiringCost(std::string_view templateId) const;
    static double CalculateHiringCost(const People::BrovanPeopleStaticModel& row);
    // The row's hourly salary; 0 without a row.
    std::int32_t SalaryOf(std::string_view templateId) const;
    // The people row of that id, or null.
    const People::BrovanPeopleStaticModel* FindRow(std::string_view staticId) const;

    // The registered employees the filter accepts, in registry order.
    std::vector<EmployeeController*> Find(const Filter& filter) const;
    // The same over the employees of class T.
    template <class T>
    std::vector<T*> Find(const std::function<bool(const T&)>& filter) const {
        std::vector<T*> found;
        for (const auto& [id, employee] : hiredEmployees)
            if (auto* typed = dynamic_cast<T*>(employee); typed && filter(*typed)) found.push_back(typed);
        return found;
    }
    const std::map<std::int32_t, EmployeeController*>& HiredEmployees() const { return hiredEmployees; }

    EmployeesSystemPersistentModel GeneratePersistentData() const;
    // Each saved employee is made again; it is in the world only when its saved zone is an employee zone, and
    // is freed from a zone the game does not have. One the game cannot place (no people row makes it, or its
    // zone waits in the save for its row) is logged and written back unchanged after the others.
    void LoadPersistentData(const EmployeesSystemPersistentModel* record);

private:
    void Register(EmployeeController& employee);

    const Tamsel::People::IPeopleStaticModelsService& rows;
    Currency::ICurrencyService& currency;
    const Tamsel::Zones::IZonesSystem& zones;
    IEmployeeSpawnService& spawnService;
    IEmployeesEventsListener& listener;
    const Tamsel::Zones::IUnplacedZones* unplacedZones;
    // The people registry owns them.
    std::map<std::int32_t, EmployeeController*> hiredEmployees;
    // The saved employees of the last load that could not be placed.
    std::vector<EmployeePersistentModel> unplaced;
};

} // namespace Tamsel::Brovan::Employees
