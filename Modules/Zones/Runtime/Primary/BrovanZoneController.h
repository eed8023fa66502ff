#pragma once

#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Zones {

// Stand-in for the game's zone controller until the zones land: it has no build indicator to show.
class BrovanZoneController : public Tamsel::Zones::ZoneController {
public:
    using ZoneController::ZoneController;

    // Shows the zone view's build indicator when the zone can show it, else hides it; nothing when the view
    // has no indicator.
    virtual void RefreshBuildIndicator() {}
    // Re-checks whether the zone shows its upgrade marker.
    virtual void CheckUpgradableZoneView() {}
    // After one of the zone's improvements gained a level.
    virtual void RefreshAfterImprovementUpgrade() {}
};

} // namespace Tamsel::Brovan::Zones
