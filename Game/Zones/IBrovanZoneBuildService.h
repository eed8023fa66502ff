#pragma once

#include <functional>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

// What the build and upgrade buttons of the zone menus do.
class IBrovanZoneBuildService {
public:
    virtual ~IBrovanZoneBuildService() = default;
    // Builds or upgrades the zone by one level with money and, when the level takes time, an idle builder
    // team; with none idle it sends the player to the builders shop or the finish-wait popup. False when
    // nothing started (logged).
    virtual bool LevelUpZone(Tamsel::Zones::ZoneController& zone) = 0;
    // Finishes the running build with gems once the server took them; onSuccess may be empty.
    virtual void PurchaseInstantBuild(Tamsel::Zones::ZoneController& zone, std::function<void()> onSuccess) = 0;
    // Shortens the running build after a rewarded video.
    virtual void ReduceBuildTime(Tamsel::Zones::ZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
