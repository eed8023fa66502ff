#pragma once

#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}

namespace Tamsel::Brovan::Game::Zones {

// In the registry's order, the offices that can take the client now or in their line: of the client's type for a
// client of a base type; staffed by a lawyer of the current season for the season's client while its procedures
// are on.
class OfficesAvailableForClientService : public Brovan::Zones::IOfficesAvailableForClientService {
public:
    OfficesAvailableForClientService(const Tamsel::Zones::IZonesSystem& zones,
                                     const Brovan::Season::ISeasonProceduresFeature* season)
        : zones(zones), season(season) {}
    explicit OfficesAvailableForClientService(Platform::DI::DiContainer& container);

    std::vector<Tamsel::Zones::ZoneController*> FindAvailableOffices(
        const Brovan::Zones::IZoneClient& client) const override;

private:
    const Tamsel::Zones::IZonesSystem& zones;
    const Brovan::Season::ISeasonProceduresFeature* season;
};

} // namespace Tamsel::Brovan::Game::Zones
