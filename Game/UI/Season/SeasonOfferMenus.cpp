/*
 * Runs the two season offer menus, from opening to the close callback. A controller stores the
 * opener's callback, shows its menu and acts as the menu's listener: a sale on a card or the close
 * button reaches it, it hides the menu, and PostHide then runs the callback. The menus pass their
 * own life cycle on to the cards, setting up the base menu first and taking it down last. The
 * three-card menu gets its offers and listener at each opening, while the single-card one gets its
 * listener once and refreshes its card before each show.
 */
#include "Game/UI/Season/SeasonOfferMenus.h"

#include "Game/Season/ISeasonUIAdapter.h"
#include "Platform/DI/DiContainer.h"

#include <functional>
#include <initializer_list>

namespace Tamsel::Brovan::Game::UI {

namespace {

// Runs the action on each widget that is present and skips empty references. It takes pointers to
// the references because an initializer_list would copy them.
template <class Widget>
void ForEach(std::initializer_list<Platform::Engine::Ref<Widget>*> widgets, const std::function<void(Widget&)>& act) {
    for (auto* ref : widgets)
        if (Widget* widget = ref->Get()) act(*widget);
}

} // namespace

void SeasonOfferMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    _seasonUIAdapter = container.TryResolve<Season::ISeasonUIAdapter>();
}

void SeasonOfferMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    ForEach<ShopSeasonOfferWidget>({&_premiumPassWidget, &_managerWidget, &_packWidget},
                                   [](ShopSeasonOfferWidget& card) { card.Initialize(); });
}

// Takes the cards down before the base menu, the reverse of InitializeInternal.
void SeasonOfferMenu::DisposeInternal() {
    ForEach<ShopSeasonOfferWidget>({&_premiumPassWidget, &_managerWidget, &_packWidget},
                                   [](ShopSeasonOfferWidget& card) { card.Dispose(); });
    BrovanMenu::DisposeInternal();
}

void SeasonOfferMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    // The cards stand in the same order here and in UnSubscribeToEventsInternal, because
    // purchaseListeners[i] belongs to cards[i]. With another order there, an id would be handed to
    // the wrong card's event.
    Platform::Engine::Ref<ShopSeasonOfferWidget>* cards[] = {&_premiumPassWidget, &_managerWidget, &_packWidget};
    for (int i = 0; i < 3; ++i)
        if (ShopSeasonOfferWidget* card = cards[i]->Get()) {
            card->SubscribeToEvents();
            purchaseListeners[i] = card->onPurchaseDone.AddListener([this] { OnPurchaseSuccessful(); });
        }
}

void SeasonOfferMenu::UnSubscribeToEventsInternal() {
    Platform::Engine::Ref<ShopSeasonOfferWidget>* cards[] = {&_premiumPassWidget, &_managerWidget, &_packWidget};
    for (int i = 0; i < 3; ++i)
        if (ShopSeasonOfferWidget* card = cards[i]->Get()) {
            // Our listener goes first and then the card's own subscriptions, undoing
            // SubscribeToEventsInternal step by step in reverse.
            card->onPurchaseDone.RemoveListener(purchaseListeners[i]);
            card->UnSubscribeToEvents();
        }
    BrovanMenu::UnSubscribeToEventsInternal();
}

void SeasonOfferMenu::SetData(const Season::SeasonOfferContent& premiumPassOffer,
                              const Season::SeasonOfferContent& managerOffer,
                              const Season::SeasonOfferContent& packOffer, ISeasonOfferMenuEventsListener* listener) {
    // Replaced at every opening, so sales and closes go to whoever opened the menu last.
    _listener = listener;
    if (ShopSeasonOfferWidget* card = _premiumPassWidget.Get()) card->SetData(premiumPassOffer, false);
    if (ShopSeasonOfferWidget* card = _managerWidget.Get()) card->SetData(managerOffer, false);
    if (ShopSeasonOfferWidget* card = _packWidget.Get()) card->SetData(packOffer, true);
    // Fills in the time now, so the label doesn't show an old value until the next tick.
    RefreshTimeLeft();
}

void SeasonOfferMenu::Refresh() {
    ForEach<ShopSeasonOfferWidget>({&_premiumPassWidget, &_managerWidget, &_packWidget},
                                   [](ShopSeasonOfferWidget& card) { card.Refresh(); });
}

void SeasonOfferMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    RefreshTimeLeft();
    ForEach<ShopSeasonOfferWidget>({&_premiumPassWidget, &_managerWidget, &_packWidget},
                                   [deltaTime](ShopSeasonOfferWidget& card) { card.Tick(deltaTime); });
}

void SeasonOfferMenu::RefreshTimeLeft() {
    Platform::UI::Text* label = _timeLeftLabel.Get();
    // Without an adapter the label keeps the text it has.
    if (label && _seasonUIAdapter) label->text = SeasonTimeLeftText(_seasonUIAdapter->GetSeasonRemainingTime());
}

void SeasonOfferMenu::OnPurchaseSuccessful() {
    if (_listener) _listener->OnPurchaseSuccessful();
}

// With a listener the base handling is skipped, since the listener does the hiding; the base only
// takes over when nobody has been set.
void SeasonOfferMenu::OnCloseButtonClicked() {
    if (_listener)
        _listener->OnCloseButtonClick();
    else
        BrovanMenu::OnCloseButtonClicked();
}

void PostSeasonOfferMenu::Inject(Platform::DI::DiContainer& container) { BrovanMenu::Inject(container); }

void PostSeasonOfferMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) card->Initialize();
}

void PostSeasonOfferMenu::DisposeInternal() {
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) card->Dispose();
    BrovanMenu::DisposeInternal();
}

void PostSeasonOfferMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) {
        card->SubscribeToEvents();
        // The listener is read when the sale happens, not when subscribing, so SetListener may
        // come before or after this.
        purchaseListener = card->onPurchaseDone.AddListener([this] {
            if (_listener) _listener->OnPurchaseSuccessful();
        });
    }
}

void PostSeasonOfferMenu::UnSubscribeToEventsInternal() {
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) {
        card->onPurchaseDone.RemoveListener(purchaseListener);
        card->UnSubscribeToEvents();
    }
    BrovanMenu::UnSubscribeToEventsInternal();
}

void PostSeasonOfferMenu::Refresh() {
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) card->Refresh();
}

void PostSeasonOfferMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (ShopPostSeasonOfferWidget* card = _packWidget.Get()) card->Tick(deltaTime);
}

void PostSeasonOfferMenu::OnCloseButtonClicked() {
    if (_listener)
        _listener->OnCloseButtonClick();
    else
        BrovanMenu::OnCloseButtonClicked();
}

// The callback and the offers are in place before the menu shows. Calling this again before the
// menu has hidden replaces the earlier callback, which then never runs.
void SeasonOfferMenuController::ShowMenu(const Season::SeasonOfferContent& premiumPassOffer,
                                         const Season::SeasonOfferContent& managerOffer,
                                         const Season::SeasonOfferContent& packOffer, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    if (menu) menu->SetData(premiumPassOffer, managerOffer, packOffer, this);
    MenuController::ShowMenu();
}

void SeasonOfferMenuController::PostHide() {
    // The callback belongs to the opening that gave it.
    std::function<void()> onClose = std::move(_onClose);
    // A moved-from std::function has no defined content, so the member is emptied explicitly. This
    // happens before the call because onClose may open the menu again: the new callback it stores
    // then stays in _onClose for the next hide.
    _onClose = {};
    if (onClose) onClose();
}

void PostSeasonOfferMenuController::ShowMenu(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    MenuController::ShowMenu();
}

// This menu is handed no offer data when it opens, so its card is brought up to date here.
void PostSeasonOfferMenuController::PreShow() {
    if (menu) menu->Refresh();
}

// Empties the member before the call, as the season offer controller does, so that a callback
// which reopens the menu can store a new one.
void PostSeasonOfferMenuController::PostHide() {
    std::function<void()> onClose = std::move(_onClose);
    _onClose = {};
    if (onClose) onClose();
}

} // namespace Tamsel::Brovan::Game::UI
