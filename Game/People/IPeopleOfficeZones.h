#pragma once

#include <optional>
#include <string>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::People {

// What the queue time-out needs of an office room.
struct PeopleOfficeZone {
    // The office row's time-out, in seconds.
    float timeOutDuration = 0.0f;
    std::string procedureType;
};

// Tells office rooms apart from the other zones.
class IPeopleOfficeZones {
public:
    virtual ~IPeopleOfficeZones() = default;
    // The office's values when the zone is an office room, else nothing.
    virtual std::optional<PeopleOfficeZone> FindOffice(const Zones::ZoneController& zone) const = 0;
};

} // namespace Tamsel::Brovan::Game::People
