/*
 * Passes each show or hide request on to the scene's loading popup controller, looked up anew for
 * every request, so a popup bound after this object was made is still found.
 */
#include "Game/Purchases/Ports/DefaultPurchasesMenus.h"

#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Purchases {

UI::LoadingPopupController* DefaultPurchasesMenus::Popup() const {
    return container ? container->TryResolve<UI::LoadingPopupController>() : nullptr;
}

void DefaultPurchasesMenus::ShowLoadingPopup(std::function<void()> onShown) {
    UI::LoadingPopupController::ShowThen(Popup(), std::move(onShown));
}

void DefaultPurchasesMenus::HideLoadingPopup(std::function<void()> onHidden) {
    UI::LoadingPopupController::HideThen(Popup(), std::move(onHidden));
}

} // namespace Tamsel::Brovan::Game::Purchases
