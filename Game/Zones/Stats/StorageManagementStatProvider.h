#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class StorageRoomController;

// A storage room's management figures: the cost of its generators' employees, their number and the documents an hour.
class StorageManagementStatProvider : public ZoneStatProvider<StorageRoomController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(StorageRoomController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
