#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Purchases {

// A purchase request for an offer paid with premium currency.
struct InGameData {
    // The in-game row of the game data.
    std::string id;
    // The placement that asks; the purchase's first analytics category.
    std::string context;
};

} // namespace Tamsel::Brovan::Game::Purchases
