#pragma once

#include "Game/Balance/Ports/IHiredStaffSalaries.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Balance {

// The registries' halves, found when the salaries are paid (the registries are installed after the balance);
// nobody to pay in a half whose registry is not bound. The employees' half is their registry's rows' salaries.
class HiredStaffSalaries : public IHiredStaffSalaries {
public:
    explicit HiredStaffSalaries(Platform::DI::DiContainer& container) : container(container) {}

    std::vector<double> HiredLawyerSalaries() const override;
    std::vector<double> HiredEmployeeSalaries() const override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Balance
