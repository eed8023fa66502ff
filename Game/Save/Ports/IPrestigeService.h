#pragma once

namespace Tamsel::Brovan::Game {

// What the save's restore needs of prestige: recomputing the prestige level once the city's zones are there.
// A narrow port; the prestige issue binds its service here and gives it the rest of its operations.
class IPrestigeService {
public:
    virtual ~IPrestigeService() = default;
    virtual void RefreshPrestige() = 0;
};

} // namespace Tamsel::Brovan::Game
