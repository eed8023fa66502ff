#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Purchases {

// A purchase request for a real-money pack.
struct InAppData {
    // The in-app row of the game data.
    std::string id;
    // The placement that asks (a menu's name); the purchase's first analytics category.
    std::string context;
};

} // namespace Tamsel::Brovan::Game::Purchases
