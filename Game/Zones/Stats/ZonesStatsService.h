/*
 * Declares the service that gives a zone's menu figures and its management figures as two separate
 * lists. It keeps no figures between calls, so each call reads the zone anew.
 */
#pragma once

#include "Game/Zones/Stats/IZonesStatsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

class IZoneStatProviderFactory;

// Asks the factory for the room's provider and reads it once.
class ZonesStatsService : public IZonesStatsService {
public:
    explicit ZonesStatsService(IZoneStatProviderFactory& factory) : factory(factory) {}
    explicit ZonesStatsService(Platform::DI::DiContainer& container);

    std::vector<StatModel> GetStatsForZone(Brovan::Zones::BrovanZoneController& zone) override;
    std::vector<StatModel> GetManagementStatsForZone(Brovan::Zones::BrovanZoneController& zone) override;

private:
    // Held by reference and not owned; the factory has to outlive the service.
    IZoneStatProviderFactory& factory;
};

} // namespace Tamsel::Brovan::Game::Zones
