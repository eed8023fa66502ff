#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Season {

// Stand-in for what a season offer shows until the season offers land: the in-app product it sells.
struct SeasonOfferContent {
    std::string inAppId;
};

} // namespace Tamsel::Brovan::Game::Season
