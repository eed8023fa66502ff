#pragma once

#include <memory>

namespace Tamsel::Brovan::Vip {
class BrovanVipController;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// The feature menus that the main menu's buttons open, each reached through its controller. Until a menu is
// built, its controller opens the placeholder menu (PlaceholderMenuControllers.h).

class IEmployeesMenuController {
public:
    virtual ~IEmployeesMenuController() = default;
    virtual void Show() = 0;
};

class IManagementRoomMenuController {
public:
    virtual ~IManagementRoomMenuController() = default;
    // The management room menu for that zone (the money vault from the main menu).
    virtual void Show(Brovan::Zones::BrovanZoneController* zone) = 0;
    // The menu's tab: 0 the vault, 1 the statistics.
    virtual void SetCurrentTab(int index) = 0;
};

class ILawyerDraftMenuController {
public:
    virtual ~ILawyerDraftMenuController() = default;
    // For that office room; none from the main menu.
    virtual void Show(Brovan::Zones::BrovanZoneController* officeRoom) = 0;
};

class ISkillsInventoryMenuController {
public:
    virtual ~ISkillsInventoryMenuController() = default;
    virtual void Show() = 0;
};

class ISettingsMenuController {
public:
    virtual ~ISettingsMenuController() = default;
    virtual void Show() = 0;
};

class IMarketingMenuController {
public:
    virtual ~IMarketingMenuController() = default;
    virtual void Show() = 0;
};

class IQuestsMenuController {
public:
    virtual ~IQuestsMenuController() = default;
    virtual void Show() = 0;
};

class IVipMenuController {
public:
    virtual ~IVipMenuController() = default;
    // The VIP that has come, for the menu to show when the player asks.
    virtual void SetData(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) = 0;
    virtual void Show() = 0;
};

class IVideoMultiplierMenuController {
public:
    virtual ~IVideoMultiplierMenuController() = default;
    virtual void Show() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
