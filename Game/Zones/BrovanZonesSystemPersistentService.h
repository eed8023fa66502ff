#pragma once

#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "packages/zones/Runtime/Secondary/IUnplacedZones.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Zones {

// The game zones' part of the save: one record per game zone that is built, building or above level 0,
// applied by zone id on load. A record of a zone the game cannot place (its row is gone from the game data, or
// the city loaded does not have it) is logged and written back unchanged, so that it comes back with its row.
class BrovanZonesSystemPersistentService : public IZonesSystemPersistentService, public Tamsel::Zones::IUnplacedZones {
public:
    explicit BrovanZonesSystemPersistentService(Tamsel::Zones::IZonesSystem& zones) : zones(zones) {}
    explicit BrovanZonesSystemPersistentService(Platform::DI::DiContainer& container);

    // Binds one service as both ports, unless the zones' part of the save is bound already.
    static void BindUnlessBound(Platform::DI::DiContainer& container);

    std::optional<BrovanZonesPersistentData> GeneratePersistentData() override;
    // Each zone with a record loads it; then every game zone shows its current level.
    void LoadPersistentData(const std::optional<BrovanZonesPersistentData>& records) override;
    // Once people and lawyers are restored: each zone with a record runs its post-load step.
    void PostLoad(const std::optional<BrovanZonesPersistentData>& records) override;
    bool IsUnplaced(const std::string& zoneId) const override { return unplaced.contains(zoneId); }

private:
    Tamsel::Zones::IZonesSystem& zones;
    // The records of the last load that no game zone took, by zone id.
    BrovanZonesPersistentData unplaced;
};

} // namespace Tamsel::Brovan::Game::Zones
