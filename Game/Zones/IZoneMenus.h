#pragma once

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

// The menus that zones open or refresh: the UI's, a recording fake in the zones' tests.
class IZoneMenus {
public:
    enum class eRoomMenu {
        BUILD,
        STORAGE_ROOM,
        OFFICE_ROOM,
        DELIVERY_ROOM,
        RECEPTION,
        MANAGEMENT_ROOM,
        GENERATOR_ZONE,
        DELIVERY_ZONE,
        SPECIAL_CASE
    };

    virtual ~IZoneMenus() = default;
    // The room's menu shown for the zone (a reception menu is given null for a zone of another class).
    virtual void ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) = 0;
    // The builders-busy popup over the build that ends first (null when nothing builds: no popup then).
    virtual void ShowFinishWaitPopup(Tamsel::Zones::ZoneController* firstToFinish) = 0;
    // The zone the build menu shows while it is visible; null while it is hidden.
    virtual const Tamsel::Zones::ZoneController* BuildMenuZone() const = 0;
    virtual void HideBuildMenu() = 0;
    // The room's menu refreshes when it is visible.
    virtual void TryRefresh(eRoomMenu menu) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
