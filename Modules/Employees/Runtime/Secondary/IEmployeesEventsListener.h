#pragma once

namespace Tamsel::Brovan::Employees {

class EmployeeController;

// What the employees registry reports to the game.
class IEmployeesEventsListener {
public:
    virtual ~IEmployeesEventsListener() = default;
    virtual void OnEmployeeHired(EmployeeController& employee) = 0;
    virtual void OnEmployeeFired() = 0;
    virtual void OnEmployeeAssociatedToZone(EmployeeController& employee) = 0;
    virtual void OnEmployeeFreeFromZone(EmployeeController& employee) = 0;
};

} // namespace Tamsel::Brovan::Employees
