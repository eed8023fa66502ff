#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// An office's menu: procedures an hour, its active chairs, its reward.
class OfficeRoomStatProvider : public ZoneStatProvider<OfficeRoomController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(OfficeRoomController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
