/*
 * Dresses the full-screen sale from the sales adapter and passes the player's actions on. SetData
 * gives the sale to the pack widget, then sets the stored row, the background and the pattern
 * colour. The menu's initialise, subscribe, tick and dispose steps are each handed on to the pack
 * widget next to the base menu's own. A finished purchase and the close button both end in a call
 * to the listener, and do nothing without one.
 */
#include "Game/UI/Sales/SalesMenu.h"

#include "Game/Sales/IUISalesAdapter.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Sales/ISalesMenuEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Game::UI {

void SalesMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    container = &c;
}

const Sales::IUISalesAdapter* SalesMenu::Adapter() {
    // Cached once found; a lookup that fails is tried again on the next call.
    if (!sales && container) sales = container->TryResolve<Sales::IUISalesAdapter>();
    return sales;
}

SalesMenu* SalesMenu::Shown(const Platform::Engine::World& world) {
    auto* menu = world.FindObjectOfType<SalesMenu>();
    const auto* ui = world.FindObjectOfType<BrovanUISystem>();
    // A hide asked leaves the stack at once and plays from the next frame.
    if (!menu || !ui || ui->TopMostMenu() != menu || !menu->IsVisible() || menu->IsTransitioning()) return nullptr;
    return menu;
}

// A null sale empties the pack card and the row but leaves the background and pattern as the last
// sale set them.
void SalesMenu::SetData(std::shared_ptr<BrovanSaleDynamicModel> shown) {
    sale = std::move(shown);
    SalesMenuPackWidget* pack = packWidget.Get();
    if (pack) pack->SetData(sale);
    const Sales::IUISalesAdapter* adapter = Adapter();
    info = sale && adapter ? adapter->GetSaleInfo(sale->id) : nullptr;
    if (adapter && sale) {
        if (Platform::UI::Image* image = backgroundImage.Get()) {
            const auto sprite = adapter->GetSaleBackgroundSprite(sale->id);
            // A sale without a sprite clears the name, so the previous sale's background does not
            // stay.
            image->sprite = sprite ? sprite->name : std::string();
        }
        if (Platform::UI::Image* image = patternImage.Get())
            image->color = Platform::Engine::ToColor32(adapter->GetSalePatternColor(sale->id));
    }
    // The pack's SetData writes its content but not its colours or timer; those come from this
    // call.
    if (pack) pack->Refresh();
}

void SalesMenu::Refresh() {
    if (SalesMenuPackWidget* pack = packWidget.Get()) pack->Refresh();
}

void SalesMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (SalesMenuPackWidget* pack = packWidget.Get()) pack->Initialize();
}

void SalesMenu::DisposeInternal() {
    if (SalesMenuPackWidget* pack = packWidget.Get()) pack->Dispose();
    BrovanMenu::DisposeInternal();
}

void SalesMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (SalesMenuPackWidget* pack = packWidget.Get()) {
        pack->SubscribeToEvents();
        purchaseListener =
            pack->onPurchaseDoneSuccessfully.AddListener([this](SalesMenuPackWidget&) { OnPurchaseSuccessful(); });
    }
}

// Undoes the subscription in reverse order, using the id that AddListener returned.
void SalesMenu::UnSubscribeToEventsInternal() {
    if (SalesMenuPackWidget* pack = packWidget.Get()) {
        pack->onPurchaseDoneSuccessfully.RemoveListener(purchaseListener);
        pack->UnSubscribeToEvents();
    }
    purchaseListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

void SalesMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (SalesMenuPackWidget* pack = packWidget.Get()) pack->Tick(deltaTime);
}

void SalesMenu::OnPurchaseSuccessful() {
    if (listener) listener->OnPurchaseSuccessful();
}

// The close runs through the controller, so its callback follows the hide.
void SalesMenu::OnCloseButtonClicked() {
    if (listener) listener->OnCloseButtonClick();
}

} // namespace Tamsel::Brovan::Game::UI
