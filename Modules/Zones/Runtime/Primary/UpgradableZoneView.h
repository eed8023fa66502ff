#pragma once

#include "Modules/Zones/Runtime/Primary/ZoneMarkerView.h"
#include "Modules/Zones/Runtime/Secondary/IUpgradableZoneView.h"

namespace Tamsel::Brovan::Zones {

// The upgrade indicator: over a built zone that can level up and whose next level the money covers.
class UpgradableZoneView final : public ZoneMarkerView<UpgradableZoneView, IUpgradableZoneView> {};

} // namespace Tamsel::Brovan::Zones
