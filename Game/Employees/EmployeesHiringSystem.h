#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Employees {
class EmployeesSystem;
}
namespace Tamsel::Brovan::Game::Zones {
class BrovanEmployeeZoneController;
}

namespace Tamsel::Brovan::Game::Employees {

// Picks, by worker type, the zone to hire into or fire from: among the built employee zones whose row takes
// that worker, in the zones registry's order.
class EmployeesHiringSystem {
public:
    using Zones = std::vector<Game::Zones::BrovanEmployeeZoneController*>;

    EmployeesHiringSystem(const Tamsel::Zones::IZonesSystem& zones, const Brovan::Employees::EmployeesSystem& employees)
        : zones(zones), employees(employees) {}
    explicit EmployeesHiringSystem(Platform::DI::DiContainer& container);

    // The first such zone without an employee hires one; nothing when every one has an employee.
    void HireEmployee(const std::string& workerType);
    // The last such zone with an employee fires it; nothing when none has one.
    void FireEmployee(const std::string& workerType);

    Zones GetZonesWithoutWorker(const std::string& workerType) const;
    Zones GetZonesWithWorker(const std::string& workerType) const;
    Zones GetZonesBuiltForWorker(const std::string& workerType) const;
    double GetHiringCost(const std::string& workerType) const;
    std::int32_t GetSalaryForWorker(const std::string& workerType) const;

private:
    const Tamsel::Zones::IZonesSystem& zones;
    const Brovan::Employees::EmployeesSystem& employees;
};

} // namespace Tamsel::Brovan::Game::Employees
