#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class ReceptionController;

// The reception's management figures: the cost of its receptionists, their number and the clients an hour.
class ReceptionManagementStatProvider : public ZoneStatProvider<ReceptionController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(ReceptionController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
