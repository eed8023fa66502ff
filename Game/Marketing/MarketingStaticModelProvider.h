/*
 * Declares the lookup of marketing rows, which lets marketing read them without depending on the
 * whole game data.
 */
#pragma once

#include "Game/Marketing/IMarketingStaticModelProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Marketing {

// The rows of the game data's sheet "marketing".
class MarketingStaticModelProvider : public IMarketingStaticModelProvider {
public:
    explicit MarketingStaticModelProvider(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit MarketingStaticModelProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<const MarketingStaticModel> GetMarketingStaticModel(const std::string& marketingId) const override;

private:
    // Not owned: the game data must outlive the provider. The lookup keeps no copy of the rows.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game::Marketing
