#pragma once

#include "Game/Zones/DefaultZoneMenus.h"

#include <functional>
#include <map>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// The zones' menus on the game's UI: a room not built opens the build menu and the builders' popup shows the
// build that ends first (the build service opens the shop on its builders itself). The room menus not built yet are
// recorded as the zones' fake records them, until their modules register an opener (and a refresh) for their row.
class BrovanZoneMenus : public Zones::DefaultZoneMenus {
public:
    using Opener = std::function<void(Tamsel::Zones::ZoneController*)>;

    explicit BrovanZoneMenus(Platform::DI::DiContainer& container) : container(container) {}

    void ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) override;
    // With nothing building (no team at all) no popup opens: it would be about nothing.
    void ShowFinishWaitPopup(Tamsel::Zones::ZoneController* firstToFinish) override;
    const Tamsel::Zones::ZoneController* BuildMenuZone() const override;
    void HideBuildMenu() override;
    void TryRefresh(eRoomMenu menu) override;

    void SetOpener(eRoomMenu menu, Opener open) { openers[menu] = std::move(open); }
    void SetRefresh(eRoomMenu menu, std::function<void()> refresh) { refreshes[menu] = std::move(refresh); }

private:
    Platform::DI::DiContainer& container;
    std::map<eRoomMenu, Opener> openers;
    std::map<eRoomMenu, std::function<void()>> refreshes;
};

} // namespace Tamsel::Brovan::Game::UI
