#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}

namespace Tamsel::Brovan::Game::Zones {

// The delivery room's management figures: the cost of its workers, their number and the booths' mean speed.
class DeliveryRoomManagementStatProvider : public ZoneStatProvider<Brovan::Zones::BrovanZoneController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    std::vector<StatModel> GetStats(Brovan::Zones::BrovanZoneController& room) override;

private:
    const Bonuses::BrovanBonusesService* bonuses = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
