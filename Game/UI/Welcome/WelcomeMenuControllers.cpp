/*
 * Joins three menus to the game's services: each controller hands itself to its menu as listener
 * and turns the menu's events into payments, sounds, shop openings or calls on the waiting VIP.
 * Services are looked up in the injected container at the moment of use, so Inject must come
 * before any event that needs one, and a service that is not found is skipped or logged. Welcome
 * and VIP money go through the same PayMoney, told apart by item type. Callbacks that may run
 * later carry a weak copy of the alive token and do nothing once it has expired.
 */
#include "Game/UI/Welcome/WelcomeMenuControllers.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/Currency/BrovanCurrencyConstants.h"
#include "Game/Purchases/InAppData.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Game/UI/IShopMenuController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Log;

namespace {

// A missing container and a failed lookup give the same null, so callers need a single check.
template <class T>
T* Find(Platform::DI::DiContainer* container) {
    return container ? container->TryResolve<T>() : nullptr;
}

void PlayWinSound(Platform::DI::DiContainer* container) {
    if (auto* sound = Find<Core::Audio::ISoundService>(container)) sound->PlaySound(WelcomeMenuController::WIN_SOUND);
}

void ShowMoneyBurst(Platform::DI::DiContainer* container) {
    if (auto* fx = Find<Zones::IResourcesEffectsService>(container))
        fx->ShowCurrencyExplosion(Zones::eResourceType::MONEY);
}

// Flies the money from the screen's origin to the header, where it is credited; without the flights it is
// credited at once, so that nothing is lost.
void PayMoney(Platform::DI::DiContainer* container, double amount, const std::string& itemType) {
    if (auto* fx = Find<Zones::IResourcesEffectsService>(container)) {
        fx->AddCurrencyAnimatedFromUiPoint(Zones::eResourceType::MONEY, amount, {0.0f, 0.0f}, itemType);
        return;
    }
    // The two lookups fold into one null check: a missing service and a missing money controller
    // both end in the log, with nothing credited.
    auto* currencies = Find<Brovan::Currency::ICurrencyService>(container);
    auto* money = currencies ? currencies->MoneyController() : nullptr;
    if (!money) {
        Log::Error("#UI# No money to credit " + std::to_string(amount) + " " + itemType + " to");
        return;
    }
    money->AddAmount(amount, itemType, itemType, "");
}

void OpenShopOnSales(Platform::DI::DiContainer* container) {
    if (auto* shop = Find<IShopMenuController>(container))
        shop->Show(eFocusTarget::SALES);
    else
        Log::Error("#UI# No shop menu to open on its sales");
}

} // namespace

// Welcome back

void WelcomeMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
}

void WelcomeMenuController::InitializeInternal() {
    if (!menu) return;
    menu->SetListener(this);
    menuHideListener = menu->onHide.AddListener([this, alive = std::weak_ptr<bool>(alive)](Core::UI::Menu&) {
        if (alive.expired()) return;
        // A listener may remove itself, or others, as it runs.
        const auto listeners = hideListeners;
        // Walks the copy but asks the live map before each call. With listeners 1, 2 and 3, if 1
        // removes 2, then 2 is skipped and 3 still runs. One added during the walk first hears the
        // next hide.
        for (const auto& [id, listener] : listeners)
            if (hideListeners.count(id) && listener) listener();
    });
}

void WelcomeMenuController::DisposeInternal() {
    // The id 0 stands for "not registered"; clearing it below keeps a second dispose from removing
    // anything twice.
    if (menu && menuHideListener) menu->onHide.RemoveListener(menuHideListener);
    menuHideListener = 0;
    if (menu) menu->SetListener(nullptr);
}

void WelcomeMenuController::SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> simulation) {
    result = std::move(simulation);
    // Set before the show, because the menu's PreShow refreshes the widgets from this data.
    if (menu) menu->SetData(result);
    ShowMenu();
}

int WelcomeMenuController::AddHideListener(std::function<void()> listener) {
    // Ids start at 1 and only grow, so the map runs listeners in the order they were added.
    hideListeners.emplace(++nextHideListener, std::move(listener));
    return nextHideListener;
}

void WelcomeMenuController::RemoveHideListener(int id) { hideListeners.erase(id); }

void WelcomeMenuController::TryRefresh() {
    if (menu && menu->IsVisible()) menu->Refresh();
}

// Shows the win only; no money is credited here. The income is paid when the player goes on, in
// OnContinueButtonClicked.
void WelcomeMenuController::OnVideoWatched() {
    ShowMoneyBurst(container);
    PlayWinSound(container);
}

void WelcomeMenuController::OnOfflineOfferButtonClicked() { OpenShopOnSales(container); }

// Has no guard of its own against a repeat: the menu's OnClosed lets one call through per showing,
// and any other caller would pay again.
void WelcomeMenuController::OnContinueButtonClicked() {
    if (!menu) return;
    PayMoney(container, menu->IncomeAmount(), Game::Currency::BrovanCurrencyConstants::WELCOME_ITEM_TYPE);
    PlayWinSound(container);
}

// VIP

void VipMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
}

void VipMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

// A null forgets the kept VIP and leaves the menu's reward as it was.
void VipMenuController::SetData(const std::shared_ptr<Brovan::Vip::BrovanVipController>& shown) {
    vip = shown;
    if (menu && shown) menu->SetMoneyReward(shown->GetRewardAmount());
}

void VipMenuController::ShowMenu(const std::shared_ptr<Brovan::Vip::BrovanVipController>& shown) {
    SetData(shown);
    MenuController::ShowMenu();
}

void VipMenuController::Show() {
    const std::shared_ptr<Brovan::Vip::BrovanVipController> waiting = vip.lock();
    if (!waiting) {
        Log::Warning("#UI# No VIP waits; the VIP menu is not shown");
        return;
    }
    // Goes through SetData again, so the reward is read anew from the VIP at each showing.
    ShowMenu(waiting);
}

// The local shared pointer keeps the VIP alive from the payment to the claim. If the VIP has
// already gone, nothing is paid, but the menu still hides.
void VipMenuController::OnVideoFinished() {
    const std::shared_ptr<Brovan::Vip::BrovanVipController> waiting = vip.lock();
    if (waiting) {
        ShowMoneyBurst(container);
        PayMoney(container, waiting->GetRewardAmount(), Game::Currency::BrovanCurrencyConstants::VIP_ITEM_TYPE);
        PlayWinSound(container);
        waiting->Claim();
    }
    // Forgotten before the menu hides, so a close tapped during the hide finds no VIP and cannot
    // dismiss a claimed one.
    vip.reset();
    HideMenu();
}

void VipMenuController::OnNoAdsButtonClicked() {
    auto* shop = Find<Shop::UIShopAdapter>(container);
    if (!shop) {
        Log::Error("#UI# No shop to buy the no-ads pack from");
        return;
    }
    shop->PurchaseInApp(Purchases::InAppData{NO_ADS, PURCHASE_CONTEXT}, [this, alive = std::weak_ptr<bool>(alive)] {
        // The purchase may end after the menu has closed; then no refresh is needed, since PreShow
        // refreshes at the next showing.
        if (alive.expired() || !menu || !menu->IsVisible()) return;
        menu->Refresh();
    });
}

void VipMenuController::OnDismissButtonClicked() {
    const std::shared_ptr<Brovan::Vip::BrovanVipController> waiting = vip.lock();
    // Cleared before Dismiss, so a second close click finds nothing to dismiss.
    vip.reset();
    if (waiting) waiting->Dismiss();
}

// Video multiplier

void VideoMultiplierMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
}

void VideoMultiplierMenuController::InitializeInternal() {
    // The welcome listener comes from the container, so Inject has to run before this; if it is
    // not found, null is passed on.
    if (menu) menu->SetListeners(this, Find<IWelcomeMenuEventsListener>(container));
}

void VideoMultiplierMenuController::Show() {
    ShowMenu();
    if (menu) menu->Refresh();
}

void VideoMultiplierMenuController::OnShopButtonClicked() {
    // Captures the container by value rather than reading it through this, and opens the shop only
    // if the controller still lives when the hide ends.
    HideMenu().AppendCallback([container = this->container, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.expired()) OpenShopOnSales(container);
    });
}

void VideoMultiplierMenuController::OnVideoWatched() {
    if (auto* profits = Find<Video::IVideoProfitsService>(container)) profits->OnProfitVideoWatched();
}

} // namespace Tamsel::Brovan::Game::UI
