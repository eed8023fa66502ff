/*
 * Forwards a prize claim's popup and header requests to the game UI, and copes with either part
 * being absent.
 */
#include "Game/Improvements/Ports/DefaultImprovementsMenus.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Improvements {

DefaultImprovementsMenus::DefaultImprovementsMenus(Platform::DI::DiContainer& container)
    : DefaultImprovementsMenus(container.TryResolve<UI::IBrovanUISystem>(),
                               container.TryResolve<UI::LoadingPopupController>()) {}

void DefaultImprovementsMenus::ShowLoadingPopup(std::function<void()> onShown) {
    // Counted before the popup is asked, and also without a popup, so a callback that runs at once
    // already sees the new count.
    ++shown;
    UI::LoadingPopupController::ShowThen(popup, std::move(onShown));
}

void DefaultImprovementsMenus::HideLoadingPopup(std::function<void()> onHidden) {
    ++hidden;
    UI::LoadingPopupController::HideThen(popup, std::move(onHidden));
}

void DefaultImprovementsMenus::RefreshHeaderPrestige() {
    // Without a game UI there is no header to refresh.
    if (ui) ui->Header().RefreshPrestige();
}

} // namespace Tamsel::Brovan::Game::Improvements
