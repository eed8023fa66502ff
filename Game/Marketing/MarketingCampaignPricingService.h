#pragma once

#include "Game/Marketing/IMarketingCampaignPricingService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeRankProvider;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Marketing {

class IMarketingStaticModelProvider;

// The row's cost at the aggressiveness times the rank's marketing multiplier and the price bonuses, in single
// precision, rounded half to even; paid from the money as "Marketing" for "<TYPE>_<AGGRESSIVENESS>".
class MarketingCampaignPricingService : public IMarketingCampaignPricingService {
public:
    static constexpr const char* ITEM_TYPE = "Marketing";

    struct Collaborators {
        const IMarketingStaticModelProvider& rows;
        const Prestige::IPrestigeRankProvider& ranks;
        const Bonuses::BrovanBonusesService& bonuses;
        Currency::ICurrencyService& currencies;
    };

    explicit MarketingCampaignPricingService(Collaborators collaborators) : c(collaborators) {}
    explicit MarketingCampaignPricingService(Platform::DI::DiContainer& container);

    // 0 for a type without a row or an aggressiveness without a cost.
    std::int32_t GetPriceForCampaign(const std::string& procedureType, std::int32_t aggressiveness) const override;
    // False, logged, for an aggressiveness outside LOW..HIGH or without a cost in the row: never free.
    bool PurchaseCampaign(const std::string& procedureType, std::int32_t aggressiveness) override;

private:
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Marketing
