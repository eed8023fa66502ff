/*
 * Puts the skill menus on screen through their controllers: the list is refreshed before the menu
 * is shown, and later refreshes go through only while it is visible.
 */
#include "Game/UI/Skills/SkillMenusControllers.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

void ActivateSkillsMenuController::ShowMenu(std::optional<std::string> showZoneType,
                                            std::optional<std::string> additionalData) {
    if (!menu) return;
    menu->SetData(std::move(showZoneType), std::move(additionalData));
    menu->Refresh();
    ShowMenu();
}

void ActivateSkillsMenuController::TryRefresh() {
    // IsVisible is already false without a menu, so the pointer needs no check here.
    if (IsVisible()) menu->Refresh();
}

void InventorySkillsMenuController::Show() {
    if (!menu) return;
    menu->Refresh();
    ShowMenu();
}

void InventorySkillsMenuController::TryRefresh() {
    if (IsVisible()) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
