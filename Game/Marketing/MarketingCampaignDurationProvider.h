/*
 * Declares the campaign duration service as a thin reader of the balance settings and the bonuses,
 * with no state of its own; the container constructor takes both from the container.
 */
#pragma once

#include "Game/Marketing/IMarketingCampaignDurationProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Marketing {

// Every campaign runs the balance's base duration, lengthened by the duration bonus.
class MarketingCampaignDurationProvider : public IMarketingCampaignDurationProvider {
public:
    MarketingCampaignDurationProvider(const Settings::BalanceSettings& balance,
                                      const Bonuses::BrovanBonusesService& bonuses)
        : balance(balance), bonuses(bonuses) {}
    explicit MarketingCampaignDurationProvider(Platform::DI::DiContainer& container);

    float GetDurationForCampaign(const std::string& procedureType, std::int32_t aggressiveness) const override;

private:
    // Both are held by reference and not owned, so they must outlive this service; a changed bonus
    // shows in the next call.
    const Settings::BalanceSettings& balance;
    const Bonuses::BrovanBonusesService& bonuses;
};

} // namespace Tamsel::Brovan::Game::Marketing
