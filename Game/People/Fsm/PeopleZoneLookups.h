#pragma once

#include <string>

namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::Zones {
class ZoneQueueSubController;
}

namespace Tamsel::Brovan::Game::People {

// The first zone of the registry whose row is of the reception's type; null without one or without a registry.
Tamsel::Zones::ZoneController* FindReception(const Tamsel::Zones::IZonesSystem* zones);
// The zone's waiting line when it has one bound; else null.
Zones::ZoneQueueSubController* FindZoneQueue(Tamsel::Zones::ZoneController* zone);
// The zone of that id in the registry; null without one.
Tamsel::Zones::ZoneController* FindZone(const Tamsel::Zones::IZonesSystem* zones, const std::string& id);

} // namespace Tamsel::Brovan::Game::People
