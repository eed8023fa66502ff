#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Marketing {

// How long a campaign runs.
class IMarketingCampaignDurationProvider {
public:
    virtual ~IMarketingCampaignDurationProvider() = default;
    // Seconds.
    virtual float GetDurationForCampaign(const std::string& procedureType, std::int32_t aggressiveness) const = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
