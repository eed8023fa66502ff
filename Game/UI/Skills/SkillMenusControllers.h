#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Skills/SkillMenus.h"

#include <optional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// Opens the activate-skills menu for a place and keeps it following the skills while it shows.
class ActivateSkillsMenuController : public MenuController<ActivateSkillsMenu> {
public:
    using MenuController<ActivateSkillsMenu>::ShowMenu;

    // The menu takes the place's zone type and zone id, refreshes, then shows.
    void ShowMenu(std::optional<std::string> showZoneType, std::optional<std::string> additionalData);
    void TryRefresh();
    bool IsVisible() const { return menu && menu->IsVisible(); }
};

// The skills inventory, from the main menu.
class InventorySkillsMenuController : public MenuController<InventorySkillsMenu>,
                                      public ISkillsInventoryMenuController {
public:
    void Show() override;
    void TryRefresh();
    bool IsVisible() const { return menu && menu->IsVisible(); }
};

} // namespace Tamsel::Brovan::Game::UI
