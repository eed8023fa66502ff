#include "Game/Balance/HiredStaffSalaries.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Balance {

std::vector<double> HiredStaffSalaries::HiredLawyerSalaries() const {
    const IHiredLawyerSalaries* lawyers = container.TryResolve<IHiredLawyerSalaries>();
    return lawyers ? lawyers->HiredLawyerSalaries() : std::vector<double>{};
}

} // namespace Tamsel::Brovan::Game::Balance
