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

// Until the lawyers and employees are hired for real: nobody to pay.
class NoHiredStaffSalaries : public IHiredStaffSalaries {
public:
    std::vector<double> HiredLawyerSalaries() const override { return {}; }
    std::vector<double> HiredEmployeeSalaries() const override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Balance
