/*
 * Works out how long a marketing campaign lasts from one balance value and one bonus multiplier.
 */
#include "Game/Marketing/MarketingCampaignDurationProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Marketing {

MarketingCampaignDurationProvider::MarketingCampaignDurationProvider(Platform::DI::DiContainer& container)
    : MarketingCampaignDurationProvider(container.Resolve<Settings::BalanceSettings>(),
                                        container.Resolve<Bonuses::BrovanBonusesService>()) {}

// Both arguments are ignored: a base of 120 with a multiplier of 1.5 gives 180 for any type. The
// result is computed anew on each call.
float MarketingCampaignDurationProvider::GetDurationForCampaign(const std::string&, std::int32_t) const {
    return balance.baseCampaignDuration * bonuses.GetMarketingCampaignDurationMultiplier();
}

} // namespace Tamsel::Brovan::Game::Marketing
