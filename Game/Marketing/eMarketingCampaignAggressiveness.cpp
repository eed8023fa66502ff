/*
 * Maps an aggressiveness number to its name.
 */
#include "Game/Marketing/eMarketingCampaignAggressiveness.h"

namespace Tamsel::Brovan::Game::Marketing {

std::string_view AggressivenessName(std::int32_t aggressiveness) {
    // The enum's underlying type is std::int32_t, so an unnamed number such as 3 casts validly and
    // matches no case.
    switch (static_cast<eMarketingCampaignAggressiveness>(aggressiveness)) {
    case eMarketingCampaignAggressiveness::LOW: return "LOW";
    case eMarketingCampaignAggressiveness::MEDIUM: return "MEDIUM";
    case eMarketingCampaignAggressiveness::HIGH: return "HIGH";
    }
    return {};
}

} // namespace Tamsel::Brovan::Game::Marketing
