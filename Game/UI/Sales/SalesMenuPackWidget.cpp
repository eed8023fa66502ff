/*
 * Fills the card of one sale from the sales and shop adapters and buys its pack. SetData stores
 * the sale and runs Initialize, which writes the content; Refresh adds the colours and the time
 * left, and the tick keeps the time moving. A click on the buy button runs Purchase, whose
 * callback raises the event the menu listens to. Methods that need an adapter call Resolve first.
 */
#include "Game/UI/Sales/SalesMenuPackWidget.h"

#include "Core/Game/InApp/NativeInApp.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

using TIME_UNIT = Core::Game::Utils::TimeExtensionsUtil::TIME_UNIT;

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

void Paint(const std::vector<Platform::Engine::Ref<Platform::UI::Image>>& images, Platform::Engine::Color colour) {
    for (const auto& image : images)
        if (Platform::UI::Image* found = image.Get()) found->color = Platform::Engine::ToColor32(colour);
}

} // namespace

void SalesMenuPackWidget::Resolve() {
    // InjectDependencies clears the container, so the adapters it hands in, even null ones, are
    // not replaced by a lookup.
    if (!container) return;
    // Each adapter is looked up on its own, so one that is not found yet is tried again on the
    // next call without losing the other.
    if (!sales) sales = container->TryResolve<Sales::IUISalesAdapter>();
    if (!shop) shop = container->TryResolve<Shop::UIShopAdapter>();
}

void SalesMenuPackWidget::SetData(std::shared_ptr<BrovanSaleDynamicModel> shown) {
    sale = std::move(shown);
    // The content is written in InitializeInternal, so it has to run again after the sale has
    // changed.
    Initialize();
}

void SalesMenuPackWidget::InitializeInternal() {
    Resolve();
    // Comes before the early return below, so that a card without a sale is still switched off.
    gameObject().SetActive(sale != nullptr);
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Initialize();
    // With a sale but no sales adapter the card is active and its labels keep their earlier text.
    if (!sale || !sales) return;
    info = sales->GetSaleInfo(sale->id);
    SetText(nameLabel, sales->GetSaleTitle(sale->id));
    SetText(tagLabel, sales->GetSaleTagLabel(sale->id));
    SetText(buyLabel, sales->GetSaleButtonLabel(sale->id));
    if (Platform::UI::Image* image = backgroundImage.Get()) {
        const auto sprite = sales->GetSaleBigSprite(sale->id);
        image->sprite = sprite ? sprite->name : std::string();
    }
    const Core::InApp::NativeInApp* product = shop ? shop->GetNativeInApp(sale->in_app) : nullptr;
    // Without a shop or a matching product the price is emptied, so it cannot show the previous
    // sale's.
    SetText(priceLabel, product ? product->price() : std::string());
}

void SalesMenuPackWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Dispose();
    // With the sale gone, the tick, Refresh and Purchase do nothing until SetData brings another.
    sale = nullptr;
    info = nullptr;
}

void SalesMenuPackWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get())
        buyListener = button->onClick.AddListener([this] { Purchase(); });
}

void SalesMenuPackWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->onClick.RemoveListener(buyListener);
    buyListener = 0;
}

void SalesMenuPackWidget::TickInternal(float) {
    if (sale) RefreshTimerLabel();
}

void SalesMenuPackWidget::Refresh() {
    if (!sale) return;
    SetColors();
    RefreshTimerLabel();
}

void SalesMenuPackWidget::SetColors() {
    Resolve();
    if (!sales || !sale) return;
    Paint(darkColorImages, sales->GetSaleWidgetDarkColor(sale->id));
    Paint(lightColorImages, sales->GetSaleWidgetLightColor(sale->id));
}

void SalesMenuPackWidget::RefreshTimerLabel() {
    Resolve();
    if (!sales || !sale) return;
    // At most three units, from seconds up to hours and not days: 71 hours, 59 minutes and 30
    // seconds left reads "71h 59m 30s".
    SetText(timerLabel, Core::Game::Utils::TimeExtensionsUtil::ToShortReadableTime(sales->GetSaleTimeLeft(*sale), 3,
                                                                                   TIME_UNIT::SECOND, TIME_UNIT::HOUR));
}

void SalesMenuPackWidget::Purchase() {
    Resolve();
    if (!sale) return;
    // A sale without a shop adapter is logged, as the player's click would otherwise vanish
    // without a trace.
    if (!shop) {
        Platform::Engine::Log::Error("#UI# The sale " + sale->id + " has no shop adapter; nothing is bought");
        return;
    }
    Platform::Engine::Ref<SalesMenuPackWidget> self(this);
    shop->PurchaseInApp({sale->in_app, CONTEXT}, [self] {
        // The card may have gone with its scene while the store answered.
        if (SalesMenuPackWidget* widget = self.Get()) widget->onPurchaseDoneSuccessfully.Invoke(*widget);
    });
}

} // namespace Tamsel::Brovan::Game::UI
