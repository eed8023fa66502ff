#pragma once

#include "Game/Balance/Ports/IHiredStaffSalaries.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Employees {
class EmployeesSystem;
}

namespace Tamsel::Brovan::Game::Balance {

// The salaries of the registered employees (their rows' salaries); the lawyers' registry adds its own here when it
// lands. The registry is looked up when first asked, as the balance is made before it.
class BrovanHiredStaffSalaries : public IHiredStaffSalaries {
public:
    explicit BrovanHiredStaffSalaries(Platform::DI::DiContainer& container) : container(&container) {}
    explicit BrovanHiredStaffSalaries(const Employees::EmployeesSystem& employees) : employees(&employees) {}

    std::vector<double> HiredLawyerSalaries() const override { return {}; }
    std::vector<double> HiredEmployeeSalaries() const override;

private:
    Platform::DI::DiContainer* container = nullptr;
    mutable const Employees::EmployeesSystem* employees = nullptr;
};

} // namespace Tamsel::Brovan::Game::Balance
