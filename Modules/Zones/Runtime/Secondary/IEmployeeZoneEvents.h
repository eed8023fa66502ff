#pragma once

#include <string_view>

namespace Tamsel::Brovan::Zones {

// A zone worked by one employee, as the people's actions see it: the employee zone controller implements it.
class IEmployeeZoneEvents {
public:
    virtual ~IEmployeeZoneEvents() = default;
    // To the employee's machine; nothing without an employee.
    virtual void SendEventToEmployee(std::string_view eventName) = 0;
};

} // namespace Tamsel::Brovan::Zones
