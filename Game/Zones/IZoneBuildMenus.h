#pragma once

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class BuildFinishWaitPopupDataService;

// The menus the build service opens or refreshes, until the feature menus and the zones UI adapter land.
class IZoneBuildMenus {
public:
    virtual ~IZoneBuildMenus() = default;
    // The switch that sends a player without idle teams to the builders shop.
    virtual bool BuildersShopSwitchOn() const = 0;
    // The shop focused on its builders tab.
    virtual void ShowBuildersShop() = 0;
    virtual void ShowFinishWaitPopup(const BuildFinishWaitPopupDataService& data) = 0;
    // The open menus refreshed as on a finished build of the zone.
    virtual void RefreshMenusOnBuildFinished(Tamsel::Zones::ZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
