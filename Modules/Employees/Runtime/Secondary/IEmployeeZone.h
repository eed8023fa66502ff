#pragma once

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Employees {

class EmployeeController;

// A zone worked by one employee, as the employees registry reaches it: the zone itself and the place that
// holds its employee.
class IEmployeeZone {
public:
    virtual ~IEmployeeZone() = default;
    virtual Tamsel::Zones::ZoneController& EmployeeZone() = 0;
    // The employee working here, or null.
    virtual EmployeeController* AssociatedEmployee() const = 0;
    // The employee becomes the zone's; an earlier one is fired first.
    virtual void AssignEmployee(EmployeeController& employee) = 0;
    // Forgets the employee (it left the zone).
    virtual void FreeEmployee() = 0;
};

} // namespace Tamsel::Brovan::Employees
