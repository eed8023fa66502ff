#pragma once

#include "Game/Zones/Stats/IZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

// The provider of a room that shows no figures.
class DefaultStatProvider : public IZoneStatProvider {
public:
    std::vector<StatModel> GetZoneStats() override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Zones
