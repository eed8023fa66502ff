/*
 * Routes currency events to the game's UI: header calls go to the header, while menu calls go to
 * whichever menu TopMenu finds at that moment and are dropped when it finds none.
 */
#include "Game/Currency/Ports/DefaultCurrencyMenus.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Currency {

// The popup is looked up once, here, and may be null; one bound later is not picked up.
DefaultCurrencyMenus::DefaultCurrencyMenus(Platform::DI::DiContainer& container)
    : DefaultCurrencyMenus(container.Resolve<UI::IBrovanUISystem>(),
                           container.TryResolve<UI::LoadingPopupController>()) {}

void DefaultCurrencyMenus::RefreshHeaderCurrencies() { ui.Header().Refresh(); }

void DefaultCurrencyMenus::ShowHeaderGems() { ui.Header().Refresh(); }

UI::BrovanMenu* DefaultCurrencyMenus::TopMenu() const {
    auto* game = dynamic_cast<UI::BrovanUISystem*>(&ui);
    if (!game) return nullptr;
    if (UI::BrovanMenu* top = game->CurrentMenuInStack()) return top;
    // Reached when the stack has no current menu; a main menu of another type casts to null, which
    // both callers check for.
    return dynamic_cast<UI::BrovanMenu*>(game->MainMenu());
}

void DefaultCurrencyMenus::OnCurrencyRefresh() {
    if (UI::BrovanMenu* menu = TopMenu()) menu->OnCurrencyRefresh();
}

void DefaultCurrencyMenus::OnGemsSpendSuccess() {
    if (UI::BrovanMenu* menu = TopMenu()) menu->OnGemsSpendSuccess();
}

void DefaultCurrencyMenus::HideLoadingPopup(std::function<void()> onHidden) {
    UI::LoadingPopupController::HideThen(popup, std::move(onHidden));
}

} // namespace Tamsel::Brovan::Game::Currency
