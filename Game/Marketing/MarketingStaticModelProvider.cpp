/*
 * Looks up marketing rows by handing the id to the game data.
 */
#include "Game/Marketing/MarketingStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Marketing {

MarketingStaticModelProvider::MarketingStaticModelProvider(Platform::DI::DiContainer& container)
    : MarketingStaticModelProvider(container.Resolve<BrovanGameStaticModel>()) {}

// The row is returned as the game data gives it; callers must check for null before reading it.
std::shared_ptr<const MarketingStaticModel> MarketingStaticModelProvider::GetMarketingStaticModel(
    const std::string& marketingId) const {
    return gameData.GetMarketing(marketingId);
}

} // namespace Tamsel::Brovan::Game::Marketing
