#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/PlaceholderMenu.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Pushes the placeholder menu titled with the feature menu's name and its argument; each feature's controller
// below opens it until that menu is built and its own controller is bound in its place.
class PlaceholderMenuController : public MenuController<PlaceholderMenu> {
public:
    void Open(const std::string& title);
    // Every title opened, in order.
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

// The feature controllers over it: each keeps the placeholder controller it opens.
class PlaceholderFeatureMenu : public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer& container) override {
        placeholder = container.TryResolve<PlaceholderMenuController>();
    }

protected:
    void Open(const std::string& title) const;

private:
    PlaceholderMenuController* placeholder = nullptr;
};

class PlaceholderShopMenuController : public IShopMenuController, public PlaceholderFeatureMenu {
public:
    // "Shop SALES", "Shop NO_ADS", ...
    void Show(eFocusTarget target) override;
    void TryRefresh() override {}
};

class PlaceholderEmployeesMenuController : public IEmployeesMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Employees"); }
};

class PlaceholderManagementRoomMenuController : public IManagementRoomMenuController, public PlaceholderFeatureMenu {
public:
    // "Management room <zone id>"; the tab as "Management room tab <index>".
    void Show(Brovan::Zones::BrovanZoneController* zone) override;
    void SetCurrentTab(int index) override;
    int CurrentTab() const { return currentTab; }

private:
    int currentTab = 0;
};

class PlaceholderLawyerDraftMenuController : public ILawyerDraftMenuController, public PlaceholderFeatureMenu {
public:
    // "Lawyer draft", or "Lawyer draft <office id>".
    void Show(Brovan::Zones::BrovanZoneController* officeRoom) override;
};

class PlaceholderSkillsInventoryMenuController : public ISkillsInventoryMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Skills inventory"); }
};

class PlaceholderSettingsMenuController : public ISettingsMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Settings"); }
};

class PlaceholderMarketingMenuController : public IMarketingMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Marketing"); }
};

class PlaceholderQuestsMenuController : public IQuestsMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Quests"); }
};

class PlaceholderVipMenuController : public IVipMenuController, public PlaceholderFeatureMenu {
public:
    void SetData(const std::shared_ptr<Brovan::Vip::BrovanVipController>&) override {}
    void Show() override { Open("VIP"); }
};

class PlaceholderVideoMultiplierMenuController : public IVideoMultiplierMenuController, public PlaceholderFeatureMenu {
public:
    void Show() override { Open("Video multiplier"); }
};

} // namespace Tamsel::Brovan::Game::UI
