#pragma once

#include "Game/Model/Records/BrovanSaleDynamicModel.h"
#include "Game/Model/Rows/BrovanSaleInfoStaticModel.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Sales/SalesMenuPackWidget.h"
#include "Platform/UI/Image.h"

#include <memory>

namespace Platform::Engine {
class World;
}
namespace Tamsel::Brovan::Game::Sales {
class IUISalesAdapter;
}

namespace Tamsel::Brovan::Game::UI {

class ISalesMenuEventsListener;

// One timed sale full screen: its pack card on the background and pattern its row chooses. Buying the pack and
// the close button both go to the listener, which hides the menu.
class SalesMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<SalesMenuPackWidget> packWidget;
    Platform::Engine::Ref<Platform::UI::Image> backgroundImage;
    Platform::Engine::Ref<Platform::UI::Image> patternImage;

    static void DescribeFields(Platform::Fields::Fields<SalesMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("packWidget", &SalesMenu::packWidget).Required();
        f("backgroundImage", &SalesMenu::backgroundImage);
        f("patternImage", &SalesMenu::patternImage);
    }

    // The sales adapter is looked up when used: it is bound with systems injected after the menu.
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectSales(const Sales::IUISalesAdapter* adapter) { sales = adapter; }
    // Its controller, which outlives it.
    void SetListener(ISalesMenuEventsListener* controller) { listener = controller; }

    void SetData(std::shared_ptr<BrovanSaleDynamicModel> sale);
    void Refresh();

    const std::shared_ptr<BrovanSaleDynamicModel>& Sale() const { return sale; }
    const std::shared_ptr<BrovanSaleInfoStaticModel>& Info() const { return info; }
    void OnCloseButtonClicked() override;

    // The menu on top of the game's menus, its show played; null otherwise.
    static SalesMenu* Shown(const Platform::Engine::World& world);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnPurchaseSuccessful();
    const Sales::IUISalesAdapter* Adapter();

    Platform::DI::DiContainer* container = nullptr;
    const Sales::IUISalesAdapter* sales = nullptr;
    ISalesMenuEventsListener* listener = nullptr;
    std::shared_ptr<BrovanSaleDynamicModel> sale;
    std::shared_ptr<BrovanSaleInfoStaticModel> info;
    int purchaseListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
