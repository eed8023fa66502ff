#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSubController.h"

namespace Tamsel::Brovan::Zones {

// A sub-controller of a game zone, which it also keeps as a game zone.
class BrovanZoneSubController : public Tamsel::Zones::ZoneSubController {
public:
    explicit BrovanZoneSubController(BrovanZoneController& zone) : ZoneSubController(zone), brovanZone(zone) {}

protected:
    BrovanZoneController& brovanZone;
};

} // namespace Tamsel::Brovan::Zones
