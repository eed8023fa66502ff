#pragma once

#include <string_view>

namespace Tamsel::Brovan::Employees {

class EmployeeController;

// Makes employees as people of the game and lets them go.
class IEmployeeSpawnService {
public:
    virtual ~IEmployeeSpawnService() = default;
    // A new employee of that row, registered with the people and not yet in the world; null when the row makes
    // no employee.
    virtual EmployeeController* CreateEmployee(std::string_view staticId) = 0;
    virtual void DespawnEmployee(EmployeeController& employee) = 0;
};

} // namespace Tamsel::Brovan::Employees
