#pragma once

#include <string>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// The runner's --shop: the game's shop opened on a section as the features open it, played until its scroll
// has ended, then the drawn UI printed.
class ShopOption {
public:
    // "SALES", "FAMILY", "BUILDERS", "GACHA", "COINS", "NO_ADS".
    static const std::vector<std::string>& Targets();
    // False, with a line on stderr, when the game has no shop menu or the shop did not settle.
    static bool Open(Platform::Engine::World& world, const std::string& target);
};

} // namespace Brovan::App
