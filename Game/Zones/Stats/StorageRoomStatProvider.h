#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class StorageRoomController;

// A storage room's menu: documents an hour over its staffed generators, employees over generators, their cost.
class StorageRoomStatProvider : public ZoneStatProvider<StorageRoomController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(StorageRoomController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
