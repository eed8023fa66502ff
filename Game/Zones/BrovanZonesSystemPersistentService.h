#pragma once

#include "Game/Save/Ports/IZonesSystemPersistentService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Zones {

// The game zones' part of the save: one record per game zone that is built, building or above level 0,
// applied by zone id on load; records of zones the scene does not have are dropped.
class BrovanZonesSystemPersistentService : public IZonesSystemPersistentService {
public:
    explicit BrovanZonesSystemPersistentService(Tamsel::Zones::IZonesSystem& zones) : zones(zones) {}
    explicit BrovanZonesSystemPersistentService(Platform::DI::DiContainer& container);

    std::optional<BrovanZonesPersistentData> GeneratePersistentData() override;
    // Each zone with a record loads it; then every game zone shows its current level.
    void LoadPersistentData(const std::optional<BrovanZonesPersistentData>& records) override;
    // Once people and lawyers are restored: each zone with a record runs its post-load step.
    void PostLoad(const std::optional<BrovanZonesPersistentData>& records) override;

private:
    Tamsel::Zones::IZonesSystem& zones;
};

} // namespace Tamsel::Brovan::Game::Zones
