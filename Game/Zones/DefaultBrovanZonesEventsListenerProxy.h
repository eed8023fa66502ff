#pragma once

#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game {
class IGameSaver;
}

namespace Tamsel::Brovan::Game::Zones {

// Stand-in for the zone events until the build service lands: the game is saved as a build starts and ends,
// and a finished build releases the zone's builder team, claims the zone's prizes still due and moves a
// complete tier on, refreshes every zone's build indicator, lets a cubicle's unbuilt siblings show level 0 and
// re-checks the zone's upgrade marker.
class DefaultBrovanZonesEventsListenerProxy : public Tamsel::Zones::IZonesEventsListenerProxy {
public:
    explicit DefaultBrovanZonesEventsListenerProxy(Platform::DI::DiContainer& container) : container(container) {}

    void OnZoneClicked(Tamsel::Zones::ZoneController&) override {}
    void OnZoneBuildStarted(Tamsel::Zones::ZoneController& zone) override;
    void OnZoneBuildFinished(Tamsel::Zones::ZoneController& zone) override;

private:
    void Save();

    // The registry and the game root are bound after the zones' collaborators: both are looked up when used.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
