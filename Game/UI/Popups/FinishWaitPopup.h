#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

class IFinishWaitPopupDataService;
class IShopMenuController;

// Offers to end a running wait for gems: its data service says what waits, how long and for how much, and
// does what the buttons ask. Each frame it refreshes the price, the timer and the bar, and tells the data
// service once the wait is over.
class FinishWaitPopup : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> elementNameLabel;
    Platform::Engine::Ref<Platform::UI::Text> timerLabel;
    Platform::Engine::Ref<Platform::UI::Slider> progressBarSlider;
    Platform::Engine::Ref<BuyButton> finishButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> purchaseBuildersButton;

    static void DescribeFields(Platform::Fields::Fields<FinishWaitPopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("titleLabel", &FinishWaitPopup::titleLabel);
        f("descriptionLabel", &FinishWaitPopup::descriptionLabel);
        f("elementNameLabel", &FinishWaitPopup::elementNameLabel);
        f("timerLabel", &FinishWaitPopup::timerLabel);
        f("progressBarSlider", &FinishWaitPopup::progressBarSlider);
        f("finishButton", &FinishWaitPopup::finishButton).Required();
        f("purchaseBuildersButton", &FinishWaitPopup::purchaseBuildersButton);
    }

    // The currencies and the shop are looked up on the tap (they may be bound with systems injected later).
    void Inject(Platform::DI::DiContainer& container) override;

    // Keeps the data service, sets it up and writes the popup from it.
    void SetData(IFinishWaitPopupDataService& dataService);
    int FinishPrice() const { return finishPrice; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void RefreshButton(float deltaTime);
    void RefreshProgress();
    void OnFinishButtonClicked();

    Platform::DI::DiContainer* container = nullptr;
    IFinishWaitPopupDataService* dataService = nullptr;
    int finishPrice = 0;
};

} // namespace Tamsel::Brovan::Game::UI
