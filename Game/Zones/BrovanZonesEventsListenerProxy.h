#pragma once

#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// The game's answer to the zones' events: a tapped zone opens its menu (the build menu while it is not built),
// and a build's start and end fan out to the menus, the other zones, the builders, improvements, quests,
// seasons, sound and the save.
class BrovanZonesEventsListenerProxy : public Tamsel::Zones::IZonesEventsListenerProxy {
public:
    static constexpr const char* BUILD_STARTED_SOUND = "ui_mainzone_start_build";
    static constexpr const char* BUILD_FINISHED_SOUND = "ui_mainzone_finish_build";

    explicit BrovanZonesEventsListenerProxy(Platform::DI::DiContainer& container) : container(container) {}

    void OnZoneClicked(Tamsel::Zones::ZoneController& zone) override;
    void OnZoneBuildStarted(Tamsel::Zones::ZoneController& zone) override;
    void OnZoneBuildFinished(Tamsel::Zones::ZoneController& zone) override;

private:
    void Save();
    void PlaySound(const char* name);
    void AdvanceImprovements(Tamsel::Zones::ZoneController& zone);

    // The registry, the game root and the menus are bound after the zones' collaborators: each is looked up
    // when used, and one that is missing is skipped.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
