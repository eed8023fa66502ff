#pragma once

#include "Game/Zones/IZoneBuildMenus.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

// Stand-in for the menus: each menu completes at once and is recorded ("shop BUILDERS", "finish-wait <zone>",
// "refresh <zone>"); the builders shop switch is off.
class DefaultZoneBuildMenus : public IZoneBuildMenus {
public:
    bool BuildersShopSwitchOn() const override { return shopSwitchOn; }
    void ShowBuildersShop() override;
    void ShowFinishWaitPopup(const BuildFinishWaitPopupDataService& data) override;
    void RefreshMenusOnBuildFinished(Tamsel::Zones::ZoneController& zone) override;

    bool shopSwitchOn = false;
    std::vector<std::string> shown;
};

} // namespace Tamsel::Brovan::Game::Zones
