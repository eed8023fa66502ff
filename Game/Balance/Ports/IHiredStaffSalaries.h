#pragma once

#include <vector>

namespace Tamsel::Brovan::Game::Balance {

// The salaries of the hired people, money per game hour (the lawyers' and employees' registries fill it).
class IHiredStaffSalaries {
public:
    virtual ~IHiredStaffSalaries() = default;
    // Each hired lawyer's salary (its base salary with the office's reduction, rounded).
    virtual std::vector<double> HiredLawyerSalaries() const = 0;
    // Each hired employee's row salary.
    virtual std::vector<double> HiredEmployeeSalaries() const = 0;
};

// The lawyers' half, bound by the lawyers' registry.
class IHiredLawyerSalaries {
public:
    virtual ~IHiredLawyerSalaries() = default;
    virtual std::vector<double> HiredLawyerSalaries() const = 0;
};

} // namespace Tamsel::Brovan::Game::Balance
