/*
 * Sets the section to focus on before opening the shop, so a hidden menu scrolls there once shown.
 */
#include "Game/UI/Shop/ShopMenuController.h"

namespace Tamsel::Brovan::Game::UI {

void ShopMenuController::Show(eFocusTarget target) {
    if (menu) menu->FocusOnTarget(target);
    ShowMenu();
}

void ShopMenuController::TryRefresh() {
    if (menu && menu->IsVisible()) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
