#include "Game/Away/ZonesAwayRooms.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Away {

ZonesAwayRooms::ZonesAwayRooms(Platform::DI::DiContainer& container)
    : ZonesAwayRooms(container.Resolve<Tamsel::Zones::IZonesSystem>()) {}

void ZonesAwayRooms::SimulationTick(float seconds) {
    for (Tamsel::Zones::ZoneController* zone : zones.Find([](const Tamsel::Zones::ZoneController&) { return true; }))
        if (zone && zone->HasBuild() && zone->Build().IsBuilding()) zone->Build().Tick(seconds);
}

} // namespace Tamsel::Brovan::Game::Away
