#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Marketing {

// What a campaign costs, and buying it.
class IMarketingCampaignPricingService {
public:
    virtual ~IMarketingCampaignPricingService() = default;
    virtual std::int32_t GetPriceForCampaign(const std::string& procedureType, std::int32_t aggressiveness) const = 0;
    // Whether the money was spent.
    virtual bool PurchaseCampaign(const std::string& procedureType, std::int32_t aggressiveness) = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
