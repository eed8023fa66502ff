/*
 * Answers a request for a zone's figures by having the factory make a provider, reading it and
 * dropping it again.
 */
#include "Game/Zones/Stats/ZonesStatsService.h"

#include "Game/Zones/Stats/IZoneStatProvider.h"
#include "Game/Zones/Stats/IZoneStatProviderFactory.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

// Delegates to the other constructor, so the factory is held the same way in both cases.
ZonesStatsService::ZonesStatsService(Platform::DI::DiContainer& container)
    : ZonesStatsService(container.Resolve<IZoneStatProviderFactory>()) {}

std::vector<StatModel> ZonesStatsService::GetStatsForZone(Brovan::Zones::BrovanZoneController& zone) {
    // The provider lives until the end of this statement; the figures are returned by value and
    // outlive it.
    return factory.GetZoneStatProvider(zone)->GetZoneStats();
}

std::vector<StatModel> ZonesStatsService::GetManagementStatsForZone(Brovan::Zones::BrovanZoneController& zone) {
    return factory.GetManagementZoneStatProvider(zone)->GetZoneStats();
}

} // namespace Tamsel::Brovan::Game::Zones
