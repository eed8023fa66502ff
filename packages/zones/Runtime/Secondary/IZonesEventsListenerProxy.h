#pragma once

namespace Tamsel::Zones {

class ZoneController;

// The game's listener of the zones, told after the zone's own state has changed.
class IZonesEventsListenerProxy {
public:
    virtual ~IZonesEventsListenerProxy() = default;
    // Raised by the game's tap listener, never by the zones.
    virtual void OnZoneClicked(ZoneController& zone) = 0;
    // A build job starts, or is restored from the save.
    virtual void OnZoneBuildStarted(ZoneController& zone) = 0;
    // A build ended and the level went up.
    virtual void OnZoneBuildFinished(ZoneController& zone) = 0;
};

} // namespace Tamsel::Zones
