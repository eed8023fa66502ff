#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Model/Records/BrovanSaleDynamicModel.h"
#include "Game/Model/Rows/BrovanSaleInfoStaticModel.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Shop {
class UIShopAdapter;
}
namespace Tamsel::Brovan::Game::Sales {
class IUISalesAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// The pack card of one timed sale as the sales menu shows it: the sale's title and tag, its big sprite, the
// pack's store price, the time left in at most three units, and colours by the sale's row. Its buy button buys
// the sale's pack through the shop adapter in the "Shop" placement.
class SalesMenuPackWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr const char* CONTEXT = "Shop";

    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> tagLabel;
    Platform::Engine::Ref<Platform::UI::Text> timerLabel;
    Platform::Engine::Ref<Platform::UI::Text> priceLabel;
    Platform::Engine::Ref<Platform::UI::Text> buyLabel;
    Platform::Engine::Ref<Platform::UI::Image> backgroundImage;
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> darkColorImages;
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> lightColorImages;
    Platform::Engine::Ref<Core::UI::ButtonBase> buyButton;
    // Raised once the sale's pack is granted.
    Platform::UI::UIEvent<SalesMenuPackWidget&> onPurchaseDoneSuccessfully;

    static void DescribeFields(Platform::Fields::Fields<SalesMenuPackWidget>& f) {
        f("nameLabel", &SalesMenuPackWidget::nameLabel);
        f("tagLabel", &SalesMenuPackWidget::tagLabel);
        f("timerLabel", &SalesMenuPackWidget::timerLabel);
        f("priceLabel", &SalesMenuPackWidget::priceLabel);
        f("buyLabel", &SalesMenuPackWidget::buyLabel);
        f("backgroundImage", &SalesMenuPackWidget::backgroundImage);
        f("darkColorImages", &SalesMenuPackWidget::darkColorImages);
        f("lightColorImages", &SalesMenuPackWidget::lightColorImages);
        f("buyButton", &SalesMenuPackWidget::buyButton).Required();
    }

    // The adapters are looked up on first use: they are built with the systems injected after the menus.
    void Inject(Platform::DI::DiContainer& container) override { this->container = &container; }
    void InjectDependencies(const Sales::IUISalesAdapter* sales, Shop::UIShopAdapter* shop) {
        this->sales = sales;
        this->shop = shop;
        container = nullptr;
    }

    // Shows the sale (none: an inactive, empty card) and initialises the card again.
    void SetData(std::shared_ptr<BrovanSaleDynamicModel> sale);
    // The colours and the timer; the content is set by SetData.
    void Refresh();
    void RefreshTimerLabel();
    // What the buy button does.
    void Purchase();

    const std::shared_ptr<BrovanSaleDynamicModel>& Sale() const { return sale; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void Resolve();
    void SetColors();

    Platform::DI::DiContainer* container = nullptr;
    const Sales::IUISalesAdapter* sales = nullptr;
    Shop::UIShopAdapter* shop = nullptr;
    std::shared_ptr<BrovanSaleDynamicModel> sale;
    std::shared_ptr<BrovanSaleInfoStaticModel> info;
    int buyListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
