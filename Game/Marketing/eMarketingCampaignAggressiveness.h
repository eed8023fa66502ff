#pragma once

#include <cstdint>
#include <string_view>

namespace Tamsel::Brovan::Game::Marketing {

// How hard a campaign pushes its procedure type; indexes the row's bonuses and costs.
enum class eMarketingCampaignAggressiveness : std::int32_t {
    LOW = 0,
    MEDIUM = 1,
    HIGH = 2,
};

// The member name of an aggressiveness given as its number; empty for a number that names none.
std::string_view AggressivenessName(std::int32_t aggressiveness);

} // namespace Tamsel::Brovan::Game::Marketing
