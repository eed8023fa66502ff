/*
 * Filters the zones registry down to the zones with a build in progress, and turns the game's own
 * slot enum into the plain integer that the builders interface returns.
 */
#include "Game/Builders/BrovanBuildersDataProvider.h"

#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

std::vector<Tamsel::Zones::ZoneController*> BrovanBuildersDataProvider::GetCurrentBuildingZones() const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    // Without a registry there is nothing under construction, so the caller gets an empty list.
    if (!zones) return {};
    // HasBuild comes first, so Build is reached just for zones that have one.
    return zones->Find(
        [](const Tamsel::Zones::ZoneController& zone) { return zone.HasBuild() && zone.Build().IsBuilding(); });
}

std::int32_t BrovanBuildersDataProvider::GetBuilderSlotType() const {
    return static_cast<std::int32_t>(Brovan::Zones::eSlotType::Builder);
}

} // namespace Tamsel::Brovan::Game::Builders
