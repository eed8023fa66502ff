#pragma once

namespace Tamsel::Zones {

class ZoneController;

// A part of a zone's behaviour, owned by its zone.
class ZoneSubController {
public:
    explicit ZoneSubController(ZoneController& zone) : zone(zone) {}
    virtual ~ZoneSubController() = default;
    ZoneSubController(const ZoneSubController&) = delete;
    ZoneSubController& operator=(const ZoneSubController&) = delete;

    ZoneController& Zone() const { return zone; }

protected:
    ZoneController& zone;
};

} // namespace Tamsel::Zones
