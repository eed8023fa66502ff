#pragma once

#include "Game/Zones/IZoneMenus.h"
#include "Platform/Common/RecentRecord.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

// The zones' test fake of the menus: each completes at once and is recorded ("menu <kind> <zone>", "finish-wait
// <zone>", "refresh <kind>"; "-" for no zone); the build menu is never left open.
class DefaultZoneMenus : public IZoneMenus {
public:
    void ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) override;
    void ShowFinishWaitPopup(Tamsel::Zones::ZoneController* firstToFinish) override;
    const Tamsel::Zones::ZoneController* BuildMenuZone() const override { return nullptr; }
    void HideBuildMenu() override {}
    void TryRefresh(eRoomMenu menu) override;

    Platform::RecentRecord<std::string> shown;
};

} // namespace Tamsel::Brovan::Game::Zones
