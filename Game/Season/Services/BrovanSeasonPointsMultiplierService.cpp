/*
 * Answers how much season points are multiplied by reading the managers' total on each request and
 * raising it to 1 when it is lower.
 */
#include "Game/Season/Services/BrovanSeasonPointsMultiplierService.h"

#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Season {

BrovanSeasonPointsMultiplierService::BrovanSeasonPointsMultiplierService(Platform::DI::DiContainer& container)
    : BrovanSeasonPointsMultiplierService(container.Resolve<Managers::IManagerMultipliersService>()) {}

float BrovanSeasonPointsMultiplierService::GetPointsMultiplier() const {
    // A total of 0.5 gives 1, while 1.5 stays 1.5.
    return std::max(managers.GetTotalSeasonPointsMultiplier(), 1.0f);
}

} // namespace Tamsel::Brovan::Game::Season
