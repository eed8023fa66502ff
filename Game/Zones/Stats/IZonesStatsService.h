#pragma once

#include "Game/Zones/Stats/StatModel.h"

#include <vector>

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

// The figures of a room for its menu and for the management statistics, computed at the call.
class IZonesStatsService {
public:
    virtual ~IZonesStatsService() = default;
    virtual std::vector<StatModel> GetStatsForZone(Brovan::Zones::BrovanZoneController& zone) = 0;
    virtual std::vector<StatModel> GetManagementStatsForZone(Brovan::Zones::BrovanZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
