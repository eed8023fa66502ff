#include "Game/Away/ZonesAwayRooms.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Away {

ZonesAwayRooms::ZonesAwayRooms(Platform::DI::DiContainer& container)
    : ZonesAwayRooms(container.Resolve<Tamsel::Zones::IZonesSystem>()) {}

void ZonesAwayRooms::SimulationTick(float seconds) {
    for (Tamsel::Zones::ZoneController* zone : zones.Find([](const Tamsel::Zones::ZoneController&) { return true; })) {
        // A game zone takes its own offline step (a kind may do more than advance its build).
        if (auto* game = dynamic_cast<Brovan::Zones::BrovanZoneController*>(zone))
            game->SimulationTick(seconds);
        else if (zone && zone->HasBuild() && zone->Build().IsBuilding())
            zone->Build().Tick(seconds);
    }
}

} // namespace Tamsel::Brovan::Game::Away
