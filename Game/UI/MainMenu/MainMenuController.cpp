#include "Game/UI/MainMenu/MainMenuController.h"

namespace Tamsel::Brovan::Game::UI {

bool MainMenuController::IsVisible() const {
    const BrovanMainMenu* found = menu.Get();
    return found && found->IsVisible();
}

// Only while it is visible: a video watched in another menu is seen when the menu next refreshes.
void MainMenuController::RefreshNoAdsButton() {
    if (IsVisible()) Call(&BrovanMainMenu::RefreshNoAdsButton);
}

void MainMenuController::HideBottomContent() {
    if (BrovanMainMenu* found = menu.Get()) found->HideBottomContent();
}

void MainMenuController::ShowBottomContent() {
    if (BrovanMainMenu* found = menu.Get()) found->ShowBottomContent();
}

} // namespace Tamsel::Brovan::Game::UI
