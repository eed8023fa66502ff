/*
 * Answers the season's questions about open menus and carries out its requests to show, refresh or
 * hide them, by passing each on to the controller that owns the menu. Controllers are looked up in
 * the container on every call and not cached, so a call made before they are bound gets false or
 * leaves the menus as they are. The two requests that carry a callback run it at once when their
 * menu can't be reached, so a caller waiting on it still goes on.
 */
#include "Game/UI/Season/SeasonMenus.h"

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IGenericPopupController.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Season/SeasonPrizeMenu.h"
#include "Game/UI/Season/SpecialCaseMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/UITree.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

BrovanUISystem* SeasonMenus::Ui() const { return container.TryResolve<BrovanUISystem>(); }
SpecialCaseMenuController* SeasonMenus::SpecialCase() const {
    return container.TryResolve<SpecialCaseMenuController>();
}
SeasonPrizeMenuController* SeasonMenus::Prizes() const { return container.TryResolve<SeasonPrizeMenuController>(); }

bool SeasonMenus::IsAnyMenuOpen() const {
    const BrovanUISystem* ui = Ui();
    return ui && !ui->IsMenuStackEmpty();
}

// The last entry of the stack is the menu on top. It is compared by pointer with the menus of the
// two controllers, and a controller that isn't bound counts as no match.
bool SeasonMenus::IsTopMenuPrizeOrSpecialCase() const {
    const BrovanUISystem* ui = Ui();
    if (!ui) return false;
    const std::vector<Core::UI::Menu*> stack = ui->MenusStack();
    if (stack.empty()) return false;
    const Core::UI::Menu* top = stack.back();
    const SpecialCaseMenuController* special = SpecialCase();
    const SeasonPrizeMenuController* prizes = Prizes();
    return (special && top == special->menu) || (prizes && top == prizes->menu);
}

void SeasonMenus::ShowPurchaseErrorPopup() {
    using Platform::Localization::Localization;
    auto* popup = container.TryResolve<IGenericPopupController>();
    if (!popup) {
        Platform::Engine::Log::Error("#SEASON# The pass was paid and not registered; no popup can say so");
        return;
    }
    popup->ShowMenu(Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI"),
                    Localization::GetText("UI_PURCHASE_ERROR_DESCRIPTION", "UI"),
                    Localization::GetText("UI_RETURN", "UI"), nullptr, false, false, {});
}

bool SeasonMenus::IsSpecialCaseMenuVisible() const {
    const SpecialCaseMenuController* special = SpecialCase();
    return special && special->IsVisible();
}

bool SeasonMenus::IsSpecialCaseMenuClaiming() const {
    const SpecialCaseMenuController* special = SpecialCase();
    return special && special->IsClaiming();
}

bool SeasonMenus::IsPrizeMenuVisible() const {
    const SeasonPrizeMenuController* prizes = Prizes();
    return prizes && prizes->IsVisible();
}

// The UI system hands out its offer controllers by reference, so only the system itself is tested
// for null.
bool SeasonMenus::IsSeasonOfferMenuVisible() const {
    BrovanUISystem* ui = Ui();
    return ui && ui->SeasonOfferMenuController().IsVisible();
}

bool SeasonMenus::IsPostSeasonOfferMenuVisible() const {
    BrovanUISystem* ui = Ui();
    return ui && ui->PostSeasonOfferMenuController().IsVisible();
}

void SeasonMenus::ShowSpecialCaseMenu() {
    if (SpecialCaseMenuController* special = SpecialCase()) special->SetUpAndShowMenu();
}

// With no controller there is no claim to play, so the callback runs straight away instead of
// being lost.
void SeasonMenus::ShowSpecialCaseMenuClaiming(std::function<void()> onClaimPlayed) {
    if (SpecialCaseMenuController* special = SpecialCase()) return special->ShowPendingPrizes(std::move(onClaimPlayed));
    if (onClaimPlayed) onClaimPlayed();
}

void SeasonMenus::RefreshSpecialCaseMenu() {
    if (SpecialCaseMenuController* special = SpecialCase()) special->TryRefresh();
}

void SeasonMenus::HideSpecialCaseMenu() {
    if (SpecialCaseMenuController* special = SpecialCase()) special->Hide();
}

void SeasonMenus::ShowPrizeMenu(Season::PendingPrizes& pending) {
    SeasonPrizeMenuController* prizes = Prizes();
    if (!prizes) return;
    // Set before the prizes are shown, so that the special-case menu behind them is brought up to
    // date once the queue has been shown. The callback holds this object, which must stay alive as
    // long as the controller may call it.
    prizes->SetOnFinished([this] { RefreshSpecialCaseMenu(); });
    prizes->TryShowPendingPrizes(pending);
}

void SeasonMenus::HideSeasonOfferMenu() {
    if (BrovanUISystem* ui = Ui()) ui->SeasonOfferMenuController().Hide();
}

void SeasonMenus::HidePostSeasonOfferMenu() {
    if (BrovanUISystem* ui = Ui()) ui->PostSeasonOfferMenuController().Hide();
}

void SeasonMenus::ShowShopOnSales(std::function<void()> onHide) {
    auto* shop = container.TryResolve<IShopMenuController>();
    BrovanUISystem* ui = Ui();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    Platform::Engine::Transform* found = menus ? menus->gameObject().transform().Find("ShopMenu") : nullptr;
    Core::UI::Menu* shopMenu = found ? found->gameObject().GetComponent<Core::UI::Menu>() : nullptr;
    // Both are needed: the controller opens the shop, while the menu component has the hide event
    // that onHide waits for. If either is missing, the callback runs now.
    if (!shop || !shopMenu) {
        Platform::Engine::Log::Warning("#SEASON# No shop to open on its sales");
        if (onHide) onHide();
        return;
    }
    // Runs once, at the shop's next hide, and removes itself.
    auto id = std::make_shared<int>(0);
    // The listener keeps a Ref and asks it for the menu again when it runs, rather than holding a
    // bare pointer. The id is shared because AddListener returns it only after the lambda has been
    // made.
    Platform::Engine::Ref<Core::UI::Menu> ref(shopMenu);
    *id = shopMenu->onHide.AddListener([ref, id, onHide = std::move(onHide)](Core::UI::Menu&) {
        if (Core::UI::Menu* menu = ref.Get()) menu->onHide.RemoveListener(*id);
        if (onHide) onHide();
    });
    // Shown only after the listener is in place, so the hide of this opening can't be missed.
    shop->Show(eFocusTarget::SALES);
}

} // namespace Tamsel::Brovan::Game::UI
