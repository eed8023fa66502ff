/*
 * Passes the life of three menus on to their widgets and their clicks on to a listener. The set-up
 * steps run the base menu first and the teardown steps run it last, so widgets are used only while
 * the base is set up. Fixed labels are filled once at initialization, while changing content is
 * redrawn by Refresh, which each PreShow calls. The welcome and VIP menus also listen to both
 * close buttons, and the ids kept from subscribing must survive until the matching unsubscribe.
 * Widget references may be empty, and each use checks for that.
 */
#include "Game/UI/Welcome/WelcomeMenus.h"

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Welcome/WelcomeMenusListeners.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <string>

namespace Tamsel::Brovan::Game::UI {

namespace {

// This and the four helpers below forward one step to a widget and skip an empty reference, so the
// menus can list their widgets without checks.
template <class Widget>
void InitializeWidget(const Platform::Engine::Ref<Widget>& widget) {
    if (Widget* shown = widget.Get()) shown->Initialize();
}
template <class Widget>
void DisposeWidget(const Platform::Engine::Ref<Widget>& widget) {
    if (Widget* shown = widget.Get()) shown->Dispose();
}
template <class Widget>
void SubscribeWidget(const Platform::Engine::Ref<Widget>& widget) {
    if (Widget* shown = widget.Get()) shown->SubscribeToEvents();
}
template <class Widget>
void UnSubscribeWidget(const Platform::Engine::Ref<Widget>& widget) {
    if (Widget* shown = widget.Get()) shown->UnSubscribeToEvents();
}
template <class Widget>
void RefreshWidget(const Platform::Engine::Ref<Widget>& widget) {
    if (Widget* shown = widget.Get()) shown->Refresh();
}

// Both close buttons also tell the menu's listener; the ids are for the matching removal.
template <class Menu, class Action>
void ListenToCloses(Menu& menu, int& closeListener, int& closeAltListener, Action action) {
    // A missing button leaves its id at 0, which the removal reads as nothing to remove.
    // Subscribing twice without a removal between would overwrite the ids and leave the first
    // listeners attached.
    if (Platform::UI::Button* button = menu.closeButton.Get()) closeListener = button->onClick.AddListener(action);
    if (Core::UI::ButtonBase* button = menu._closeButtonAlt.Get())
        closeAltListener = button->onClick.AddListener(action);
}

template <class Menu>
void StopListeningToCloses(Menu& menu, int& closeListener, int& closeAltListener) {
    if (Platform::UI::Button* button = menu.closeButton.Get(); button && closeListener)
        button->onClick.RemoveListener(closeListener);
    if (Core::UI::ButtonBase* button = menu._closeButtonAlt.Get(); button && closeAltListener)
        button->onClick.RemoveListener(closeAltListener);
    // Zeroed so that a repeated unsubscribe does nothing.
    closeListener = 0;
    closeAltListener = 0;
}

// The text is looked up once, when called; the menus call it only from InitializeInternal, so
// Refresh does not translate these labels again.
void SetRowText(const Platform::Engine::Ref<Platform::UI::Text>& label, const char* key) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = Platform::Localization::Localization::GetText(key, "UI");
}

} // namespace

// Welcome back

WelcomeMenu* WelcomeMenu::Waiting(const Platform::Engine::World& world) {
    auto* menu = world.FindObjectOfType<WelcomeMenu>();
    const auto* ui = world.FindObjectOfType<BrovanUISystem>();
    // Refuses a menu that is covered by another, hidden or still moving, so a tap goes only to one
    // that has settled on top.
    if (!menu || !ui || ui->TopMostMenu() != menu || !menu->IsVisible() || menu->IsTransitioning()) return nullptr;
    // The alternative close button alone does not count, because TapCloseIfWaiting taps
    // closeButton without checking it again.
    return menu->closeButton ? menu : nullptr;
}

std::string WelcomeMenu::TapCloseIfWaiting(Platform::Engine::World& world) {
    WelcomeMenu* menu = Waiting(world);
    return menu ? Platform::UI::UITree::Tap(menu->closeButton->gameObject()).ToString() : std::string();
}

// Null is a valid value: the controller passes it on dispose, which detaches the menu and both
// widgets together.
void WelcomeMenu::SetListener(IWelcomeMenuEventsListener* controller) {
    listener = controller;
    if (OfflineIncomeWidget* income = offlineIncomeWidget.Get()) income->SetListener(controller);
    if (OfflineOfferWidget* offer = offlineOfferWidget.Get()) offer->SetListener(controller);
}

// Only hands the data over; the redraw comes with Refresh, which PreShow calls.
void WelcomeMenu::SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) {
    if (OfflineIncomeWidget* income = offlineIncomeWidget.Get()) income->SetData(result);
    if (VaultInfoWidget* vault = vaultInfoWidget.Get()) vault->SetData(result);
}

void WelcomeMenu::Refresh() {
    RefreshWidget(offlineIncomeWidget);
    RefreshWidget(vaultInfoWidget);
    RefreshWidget(offlineOfferWidget);
}

// Asks the widget at the time of the call instead of keeping a sum here, so the payment follows
// the widget's current amount; with no widget it is 0.
double WelcomeMenu::IncomeAmount() const {
    const OfflineIncomeWidget* income = offlineIncomeWidget.Get();
    return income ? income->IncomeAmount() : 0.0;
}

void WelcomeMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    SetRowText(titleLabel, "UI_WELCOME_BACK_TITLE");
    SetRowText(descriptionLabel, "UI_WELCOME_BACK_DESC");
    SetRowText(offerLabel, "UI_WELCOME_OFFLINE_OFFER");
    SetRowText(continueLabel, "UI_CONTINUE");
    InitializeWidget(offlineIncomeWidget);
    InitializeWidget(vaultInfoWidget);
    InitializeWidget(offlineOfferWidget);
}

void WelcomeMenu::DisposeInternal() {
    DisposeWidget(offlineIncomeWidget);
    DisposeWidget(vaultInfoWidget);
    DisposeWidget(offlineOfferWidget);
    BrovanMenu::DisposeInternal();
}

void WelcomeMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    SubscribeWidget(offlineIncomeWidget);
    SubscribeWidget(vaultInfoWidget);
    SubscribeWidget(offlineOfferWidget);
    // The lambda holds a bare this, so it has to be removed in UnSubscribeToEventsInternal before
    // the menu goes away.
    ListenToCloses(*this, closeListener, closeAltListener, [this] { OnClosed(); });
}

void WelcomeMenu::UnSubscribeToEventsInternal() {
    // The close buttons go silent first, so no close is reported while the widgets are being
    // detached.
    StopListeningToCloses(*this, closeListener, closeAltListener);
    UnSubscribeWidget(offlineIncomeWidget);
    UnSubscribeWidget(vaultInfoWidget);
    UnSubscribeWidget(offlineOfferWidget);
    BrovanMenu::UnSubscribeToEventsInternal();
}

void WelcomeMenu::PreShow() {
    BrovanMenu::PreShow();
    // Without this reset a second showing would count as already paid and its income would be
    // lost.
    paid = false;
    // Runs before Refresh, so that the redraw shows the state the widget prepares for this
    // showing.
    if (OfflineIncomeWidget* income = offlineIncomeWidget.Get()) income->PreShow();
    Refresh();
}

void WelcomeMenu::OnClosed() {
    if (paid) return;
    // Set before the listener is called, so a close arriving during the payment is ignored too.
    // With an income of 500, tapping one close button and then the other pays 500 once: the second
    // call returns at the check above.
    paid = true;
    if (listener) listener->OnContinueButtonClicked();
}

// VIP

void VipMenu::SetListener(IVipMenuEventsListener* controller) {
    listener = controller;
    if (NoAdsOfferWidget* noAds = noAdsOfferWidget.Get()) noAds->SetListener(controller);
    if (ExtraCurrencyWidget* extra = extraCurrencyWidget.Get()) extra->SetListener(controller);
}

// The reward goes straight to the widget and the menu keeps no copy, so the widget has to be bound
// when the controller calls this.
void VipMenu::SetMoneyReward(double reward) {
    if (ExtraCurrencyWidget* extra = extraCurrencyWidget.Get()) extra->SetMoneyReward(reward);
}

void VipMenu::Refresh() {
    RefreshWidget(noAdsOfferWidget);
    RefreshWidget(extraCurrencyWidget);
}

void VipMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    SetRowText(titleLabel, "UI_VIP_TITLE");
    SetRowText(descriptionLabel, "UI_VIP_DESC");
    SetRowText(noAdsLabel, "UI_VIP_NO_ADS");
    SetRowText(dismissLabel, "UI_VIP_DISMISS");
    InitializeWidget(noAdsOfferWidget);
    InitializeWidget(extraCurrencyWidget);
}

void VipMenu::DisposeInternal() {
    DisposeWidget(noAdsOfferWidget);
    DisposeWidget(extraCurrencyWidget);
    BrovanMenu::DisposeInternal();
}

void VipMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    SubscribeWidget(noAdsOfferWidget);
    SubscribeWidget(extraCurrencyWidget);
    // The listener is read at the click, not at subscription, so SetListener may come later or be
    // given null. There is no once-only flag as in WelcomeMenu; the controller forgets its VIP on
    // the first click, which makes a second one harmless.
    ListenToCloses(*this, closeListener, closeAltListener, [this] {
        if (listener) listener->OnDismissButtonClicked();
    });
}

void VipMenu::UnSubscribeToEventsInternal() {
    StopListeningToCloses(*this, closeListener, closeAltListener);
    UnSubscribeWidget(noAdsOfferWidget);
    UnSubscribeWidget(extraCurrencyWidget);
    BrovanMenu::UnSubscribeToEventsInternal();
}

void VipMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    // Of the two widgets only the no-ads offer is given frame time; the reward widget changes
    // through Refresh and SetMoneyReward.
    if (NoAdsOfferWidget* noAds = noAdsOfferWidget.Get()) noAds->Tick(deltaTime);
}

void VipMenu::PreShow() {
    BrovanMenu::PreShow();
    Refresh();
}

// Video multiplier

void VideoMultiplierMenu::Inject(Platform::DI::DiContainer& c) {
    // Keeps the container because Refresh looks up the profits service on each call.
    BrovanMenu::Inject(c);
    container = &c;
}

// The menu stores neither listener, so widgets bound after this call would have none until it is
// called again.
void VideoMultiplierMenu::SetListeners(IVideoMultiplierMenuEventsListener* controller,
                                       IWelcomeMenuEventsListener* welcome) {
    if (VideoMultiplierWidget* video = videoMultiplierWidget.Get()) video->SetListener(controller);
    if (ProfitsManagerOfferWidget* profits = profitsManagerOfferWidget.Get()) profits->SetListener(controller);
    if (OfflineOfferWidget* offer = offlineOfferWidget.Get()) offer->SetListener(welcome);
}

std::string VideoMultiplierMenu::Hours(float limitSeconds) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits: 7200 gives "2", 5400 gives "1.5"
    // and 5000 gives "1.38889".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(limitSeconds) / 3600.0);
    return text;
}

void VideoMultiplierMenu::Refresh() {
    RefreshWidget(offlineOfferWidget);
    RefreshWidget(profitsManagerOfferWidget);
    RefreshWidget(videoMultiplierWidget);
    const auto* profits = container ? container->TryResolve<Video::IVideoProfitsService>() : nullptr;
    // The widgets are refreshed before this point, so they update even without the service; the
    // two labels then keep their earlier text.
    if (!profits) return;
    if (Platform::UI::Text* label = percentageLabel.Get())
        label->text = "+" + std::to_string(profits->GetProfitsBonusPercent()) + "%";
    // A limit of 7200 seconds reads "2", a space and the localized word for hours.
    if (Platform::UI::Text* label = timeLabel.Get())
        label->text = Hours(profits->GetProfitsLimitTime()) + " " +
                      Platform::Localization::Localization::GetText("CM_HOUR", "COMMON");
}

void VideoMultiplierMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    SetRowText(titleLabel, "UI_VIDEO_MULTIPLIER_TITLE");
    SetRowText(offerLabel, "UI_WELCOME_OFFLINE_OFFER");
    InitializeWidget(videoMultiplierWidget);
    InitializeWidget(offlineOfferWidget);
    InitializeWidget(profitsManagerOfferWidget);
    // Comes last, once the widgets are initialized; the bonus and limit labels are filled here
    // only if Inject has already run.
    Refresh();
}

void VideoMultiplierMenu::DisposeInternal() {
    DisposeWidget(videoMultiplierWidget);
    DisposeWidget(offlineOfferWidget);
    DisposeWidget(profitsManagerOfferWidget);
    BrovanMenu::DisposeInternal();
}

// Unlike the other two menus it adds no close listeners of its own, since closing it neither pays
// nor dismisses anything.
void VideoMultiplierMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    SubscribeWidget(videoMultiplierWidget);
    SubscribeWidget(offlineOfferWidget);
    SubscribeWidget(profitsManagerOfferWidget);
}

void VideoMultiplierMenu::UnSubscribeToEventsInternal() {
    UnSubscribeWidget(videoMultiplierWidget);
    UnSubscribeWidget(offlineOfferWidget);
    UnSubscribeWidget(profitsManagerOfferWidget);
    BrovanMenu::UnSubscribeToEventsInternal();
}

void VideoMultiplierMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    // Only the multiplier widget is ticked; the offers and the two labels change on Refresh alone.
    if (VideoMultiplierWidget* video = videoMultiplierWidget.Get()) video->Tick(deltaTime);
}

// The header is not raised above this menu.
void VideoMultiplierMenu::PreShow() { Refresh(); }

} // namespace Tamsel::Brovan::Game::UI
