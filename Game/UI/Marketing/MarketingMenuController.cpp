/*
 * Redraws the menu from the current marketing state before showing it, and afterwards only while
 * it is visible.
 */
#include "Game/UI/Marketing/MarketingMenuController.h"

namespace Tamsel::Brovan::Game::UI {

void MarketingMenuController::Show() {
    if (menu) menu->Refresh();
    ShowMenu();
}

void MarketingMenuController::TryRefresh() {
    if (menu && menu->IsVisible()) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
