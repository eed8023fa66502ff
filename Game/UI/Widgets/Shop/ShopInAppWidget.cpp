/*
 * Fills a pack's card from its in-app row and sends its purchase to the shop adapter. Refresh and
 * Purchase both start with Resolve, which takes the adapter and the price service from the
 * container, so neither depends on the other having run first. A successful purchase comes back
 * through a callback that refreshes the card and then raises onPurchased.
 */
#include "Game/UI/Widgets/Shop/ShopInAppWidget.h"

#include "Core/Game/InApp/NativeInApp.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Settings/PseudoPriceConversionService.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

// A tag shows only with a text.
void SetTag(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) {
        found->text = text;
        found->gameObject().SetActive(!text.empty());
    }
}

} // namespace

// Each pointer is looked up again on later calls while it is still null, so a system built late is
// picked up. After InjectDependencies the container is null and the given pointers stay as they
// are.
void ShopInAppWidget::Resolve() {
    if (!container) return;
    if (!shop) shop = container->TryResolve<Shop::UIShopAdapter>();
    if (!prices) prices = container->TryResolve<Settings::PseudoPriceConversionService>();
}

void ShopInAppWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Initialize();
}

void ShopInAppWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Dispose();
}

void ShopInAppWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get())
        buyListener = button->onClick.AddListener([this] { Purchase(); });
}

void ShopInAppWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->onClick.RemoveListener(buyListener);
    // Reset only after the removal, which needs the id that AddListener returned.
    buyListener = 0;
}

void ShopInAppWidget::Refresh() {
    Resolve();
    // The row is asked for only when the pack is offered, so the one null check below covers a
    // missing adapter, a pack not on offer and a missing row. All three hide the card.
    const bool offered = shop && shop->IsInAppAvailable(inAppId);
    const auto row = offered ? shop->GetInAppStaticModel(inAppId) : nullptr;
    gameObject().SetActive(row != nullptr);
    if (!row) return;
    SetText(nameLabel, shop->GetPackName(*row));
    if (Platform::UI::Image* icon = iconImage.Get()) {
        const auto sprite = shop->GetInAppIcon(*row);
        // Falls back to the icon name in the row when the adapter gives no sprite.
        icon->sprite = sprite ? sprite->name : row->icon;
    }
    const Core::InApp::NativeInApp* product = shop->GetNativeInApp(inAppId);
    const std::string price = product ? product->price() : std::string();
    SetText(priceLabel, prices ? prices->TryConvertToRealPrice(price) : price);
    const int gems = shop->GetGemsReward(row.get());
    // A reward of 500 gems reads "x500"; a reward of 0 gives an empty text, which makes SetTag
    // hide the label.
    SetTag(gemsLabel, gems > 0 ? "x" + std::to_string(gems) : std::string());
    if (ShopPackBuildersDataWidget* line = buildersData.Get()) {
        const int builders = shop->GetBuildersReward(row.get());
        line->gameObject().SetActive(builders > 0);
        if (builders > 0) line->SetData(builders);
    }
    SetTag(featuredLabel, shop->GetInAppFeaturedText(*row));
    SetTag(discountLabel,
           row->fakePercentDiscount > 0 ? "-" + std::to_string(row->fakePercentDiscount) + "%" : std::string());
}

void ShopInAppWidget::Purchase() {
    Resolve();
    if (!shop) {
        Platform::Engine::Log::Error("#UI# The shop's pack " + inAppId + " has no shop adapter; nothing is bought");
        return;
    }
    Platform::Engine::Ref<ShopInAppWidget> self(this);
    shop->PurchaseInApp({inAppId, CONTEXT}, [self] {
        // The card may have gone with its scene while the store answered.
        if (ShopInAppWidget* widget = self.Get()) {
            // Listeners are told after the refresh, so they find the card in its new state, hidden
            // if the pack is no longer offered.
            widget->Refresh();
            widget->onPurchased.Invoke(*widget);
        }
    });
}

} // namespace Tamsel::Brovan::Game::UI
