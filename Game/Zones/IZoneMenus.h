#pragma once

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class BuildFinishWaitPopupDataService;

// The menus that zones open or refresh, until the feature menus and the zones UI adapter land.
class IZoneMenus {
public:
    enum class eRoomMenu { BUILD, STORAGE_ROOM, OFFICE_ROOM, DELIVERY_ROOM, RECEPTION, MANAGEMENT_ROOM, SPECIAL_CASE };

    virtual ~IZoneMenus() = default;
    // The room's menu shown for the zone (a reception menu is given null for a zone of another class).
    virtual void ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) = 0;
    // The switch that sends a player without idle teams to the builders shop.
    virtual bool BuildersShopSwitchOn() const = 0;
    // The shop focused on its builders tab.
    virtual void ShowBuildersShop() = 0;
    virtual void ShowFinishWaitPopup(const BuildFinishWaitPopupDataService& data) = 0;
    // The open menus refreshed as on a finished build of the zone.
    virtual void RefreshMenusOnBuildFinished(Tamsel::Zones::ZoneController& zone) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
