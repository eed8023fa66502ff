/*
 * Holds the hide requests that finish-wait data services share. They reach the popup through its
 * controller, resolved from the container on each call. Work that runs later first checks the
 * alive token, since the service may be gone by then.
 */
#include "Game/UI/Popups/FinishWaitPopupDataService.h"

#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void FinishWaitPopupDataService::OnGoToBuildersShopButtonClicked() {
    HidePopup([this, alive = std::weak_ptr<bool>(alive)] {
        if (alive.expired()) return;
        if (auto* shop = container.TryResolve<IShopMenuController>()) shop->Show(eFocusTarget::BUILDERS);
    });
}

void FinishWaitPopupDataService::HidePopup(std::function<void()> onHidden) {
    // Without a controller, or when TryHide declines, onHidden is dropped and never runs.
    if (auto* popup = container.TryResolve<FinishWaitPopupController>()) popup->TryHide(std::move(onHidden));
}

std::function<void()> FinishWaitPopupDataService::HidePopupWhileAlive() {
    return [this, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.expired()) HidePopup({});
    };
}

} // namespace Tamsel::Brovan::Game::UI
