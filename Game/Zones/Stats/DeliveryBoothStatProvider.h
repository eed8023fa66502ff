#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class DeliveryBoothController;

// A delivery booth's menu: its trolley's capacity, then with a worker the worker's cost and speed.
class DeliveryBoothStatProvider : public ZoneStatProvider<DeliveryBoothController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(DeliveryBoothController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
