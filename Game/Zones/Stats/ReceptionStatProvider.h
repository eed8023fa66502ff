#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class ReceptionController;

// The reception's menu: clients an hour over its staffed booths, its line, receptionists over booths, their cost.
class ReceptionStatProvider : public ZoneStatProvider<ReceptionController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(ReceptionController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
