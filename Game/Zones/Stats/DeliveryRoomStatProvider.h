#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

// The delivery room's menu: the trolleys' capacity of its staffed booths, workers over booths, their cost.
class DeliveryRoomStatProvider : public ZoneStatProvider<Brovan::Zones::BrovanZoneController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(Brovan::Zones::BrovanZoneController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
