#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneSubController.h"

#include <cstdint>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Cases {
class CaseController;
}
namespace Tamsel::Brovan::Employees {
class EmployeeController;
class EmployeesSystem;
} // namespace Tamsel::Brovan::Employees
namespace Tamsel::Brovan::Zones {
class IEmployeeNeededViewPool;
}

namespace Tamsel::Brovan::Game::Zones {

class BrovanEmployeeZoneController;

// The one employee who works in a zone: hired of the zone's worker type, taken when the employees registry
// assigns it, fired and freed, and told the zone's events. The registry owns the employee.
class BrovanZoneEmployeeSubController : public Brovan::Zones::BrovanZoneSubController {
public:
    static constexpr std::string_view CLIENT_ASSIGNED_EVENT = "CLIENT_ASSIGNED";

    explicit BrovanZoneEmployeeSubController(BrovanEmployeeZoneController& zone);
    // The employees registry is looked up when first needed (zones are made before it).
    void Inject(Platform::DI::DiContainer& container);

    BrovanEmployeeZoneController& EmployeeZone() const { return employeeZone; }
    Brovan::Employees::EmployeeController* AssociatedEmployee() const { return employee; }
    // Held for the zones that show it; this sub-controller shows none.
    Brovan::Zones::IEmployeeNeededViewPool* EmployeeNeededViews() const { return employeeNeededViews; }

    void Initialize() { InitializeInternal(); }
    void Dispose() { DisposeInternal(); }

    // A new employee of the row's worker type in this zone, or none (not affordable, no such employee).
    virtual Brovan::Employees::EmployeeController* HireEmployee();
    // The same with that look, given once more after the hire.
    virtual Brovan::Employees::EmployeeController* HireEmployeeWithVisualId(std::int32_t visualId);
    // The employee becomes the zone's; the zone's earlier employee is fired first.
    virtual Brovan::Employees::EmployeeController* AssignEmployee(Brovan::Employees::EmployeeController& value);
    // Nothing when the zone has no employee.
    virtual void FireEmployee();
    virtual void FreeEmployee();
    // The event to the employee's machine; nothing without an employee.
    void SendEventToLawyer(std::string_view eventName);
    void OnCaseAssigned(const Brovan::Cases::CaseController& assignedCase);

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    Brovan::Employees::EmployeesSystem* EmployeesRegistry();

private:
    BrovanEmployeeZoneController& employeeZone;
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Employees::EmployeesSystem* employeesSystem = nullptr;
    Brovan::Zones::IEmployeeNeededViewPool* employeeNeededViews = nullptr;
    Brovan::Employees::EmployeeController* employee = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
