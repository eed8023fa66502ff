#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Widgets/Cases/ShopPackBuildersDataWidget.h"
#include "Game/UI/Widgets/Shop/ShopBaseWidget.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <string>

namespace Tamsel::Brovan::Game::Settings {
class PseudoPriceConversionService;
}
namespace Tamsel::Brovan::Game::Shop {
class UIShopAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// A real-money pack of the shop, by its in-app row: shown while the shop offers it, with its name, icon, the
// store's price, the gems and the line of builder teams it gives and its featured and discount tags (each label is
// optional). Its buy button buys it through the shop adapter in the "Shop" placement.
class ShopInAppWidget : public ShopBaseWidget {
public:
    static constexpr const char* CONTEXT = "Shop";

    std::string inAppId;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    Platform::Engine::Ref<Platform::UI::Text> priceLabel;
    Platform::Engine::Ref<Platform::UI::Text> gemsLabel;
    Platform::Engine::Ref<ShopPackBuildersDataWidget> buildersData;
    Platform::Engine::Ref<Platform::UI::Text> featuredLabel;
    Platform::Engine::Ref<Platform::UI::Text> discountLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> buyButton;
    // Raised once a purchase of the pack is granted.
    Platform::UI::UIEvent<ShopInAppWidget&> onPurchased;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        ShopBaseWidget::DescribeFields(f);
        f("inAppId", &ShopInAppWidget::inAppId).Required();
        f("nameLabel", &ShopInAppWidget::nameLabel);
        f("iconImage", &ShopInAppWidget::iconImage);
        f("priceLabel", &ShopInAppWidget::priceLabel);
        f("gemsLabel", &ShopInAppWidget::gemsLabel);
        f("buildersData", &ShopInAppWidget::buildersData);
        f("featuredLabel", &ShopInAppWidget::featuredLabel);
        f("discountLabel", &ShopInAppWidget::discountLabel);
        f("buyButton", &ShopInAppWidget::buyButton).Required();
    }

    // The adapter and the price texts are looked up on first use: they are built with the systems injected
    // after the scene's menus.
    void Inject(Platform::DI::DiContainer& container) override { this->container = &container; }
    void InjectDependencies(Shop::UIShopAdapter* adapter, const Settings::PseudoPriceConversionService* prices) {
        shop = adapter;
        this->prices = prices;
        container = nullptr;
    }

    void Refresh() override;
    // What the buy button does.
    void Purchase();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void Resolve();

    Platform::DI::DiContainer* container = nullptr;
    Shop::UIShopAdapter* shop = nullptr;
    const Settings::PseudoPriceConversionService* prices = nullptr;
    int buyListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
