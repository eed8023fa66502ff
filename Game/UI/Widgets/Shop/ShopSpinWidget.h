#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Widgets/Shop/ShopBaseWidget.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Video {
class IVideoService;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Game::Gacha {
class UIGachaSpinAdapter;
}

namespace Tamsel::Brovan::Game::UI {

class IShopMenuController;

// A lawyer spin of the shop, by its spin row: its title, icon and price (free once its free launch is due,
// after a rewarded video). Its buy button launches it through the spins' adapter, or opens the shop's gems
// when the price cannot be paid, whatever the currency it asks.
class ShopSpinWidget : public ShopBaseWidget, public Video::IVideoEventsListener {
public:
    static constexpr const char* VIDEO_CONTEXT = "FREE_GACHA";
    static constexpr const char* FREE_KEY = "UI_FREE";

    std::string spinId;
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    Platform::Engine::Ref<Platform::UI::Text> priceLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> buyButton;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        ShopBaseWidget::DescribeFields(f);
        f("spinId", &ShopSpinWidget::spinId).Required();
        f("titleLabel", &ShopSpinWidget::titleLabel);
        f("iconImage", &ShopSpinWidget::iconImage);
        f("priceLabel", &ShopSpinWidget::priceLabel);
        f("buyButton", &ShopSpinWidget::buyButton).Required();
    }

    struct Services {
        Gacha::UIGachaSpinAdapter* spins = nullptr;
        Brovan::Currency::ICurrencyService* currencies = nullptr;
        IShopMenuController* shop = nullptr;
        Video::IVideoService* video = nullptr;
    };
    // Looked up on first use, as the shop's other cards do.
    void Inject(Platform::DI::DiContainer& container) override { this->container = &container; }
    void InjectDependencies(const Services& services) {
        this->services = services;
        container = nullptr;
    }

    void Refresh() override;
    // What the buy button does.
    void Purchase();

    void OnVideoFinished() override;
    void OnVideoCanceled() override {}
    void OnVideoError() override {}

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    bool CanAfford(const std::string& resource, int amount) const;
    void Resolve();

    Platform::DI::DiContainer* container = nullptr;
    Services services;
    int buyListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
