#pragma once

namespace Tamsel::Brovan::Game {

// What the game root and the save's restore need of prestige: its start, and recomputing the prestige level
// once the city's zones are there. A narrow port; the prestige issue binds its service here and gives it the
// rest of its operations.
class IPrestigeService {
public:
    virtual ~IPrestigeService() = default;
    // Refreshes the prestige value. (The game root does not dispose prestige.)
    virtual void Initialize() = 0;
    virtual void RefreshPrestige() = 0;
};

} // namespace Tamsel::Brovan::Game
