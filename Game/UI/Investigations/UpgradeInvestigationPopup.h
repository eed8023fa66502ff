#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Game/UI/Widgets/Investigations/InvestigationWidgets.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Tamsel::Brovan::Investigation {
class InvestigationController;
}

namespace Tamsel::Brovan::Game::UI {

// The popup's controller, told of the upgrade and the gems finish.
class IUpgradeInvestigationPopupEventsListener {
public:
    virtual ~IUpgradeInvestigationPopupEventsListener() = default;
    virtual void OnUpgradeInvestigationButtonClicked(Brovan::Investigation::InvestigationController& investigation) = 0;
    virtual void OnFinishInvestigationButtonClicked(Brovan::Investigation::InvestigationController& investigation) = 0;
};

// The card of one investigation: its name, description and icon, and one of three contents. Locked: the money
// price and research time, the upgrade button (held disabled while a parent is locked) and what is missing, with
// the button that leads to it. In progress: the bar and time left, the gems button that ends it now (priced each
// frame) and the video button that shortens it with the videos left. Unlocked: the done look.
class UpgradeInvestigationPopup : public BrovanMenu {
public:
    static constexpr const char* AD_CONTEXT = "TIME_RESEARCH";

    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<InvestigationIconWidget> iconWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> lockedContent;
    Platform::Engine::Ref<DeactivableBuyButton> upgradeButton;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> inProgressContent;
    Platform::Engine::Ref<BuyButton> finishButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> unlockedContent;
    Platform::Engine::Ref<AlertMessageWidget> alertMessageWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> solveDependencyButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> progressBarTab;
    Platform::Engine::Ref<InvestigationProgressBarWidget> progressBar;
    Platform::Engine::Ref<ReduceTimeVideoButton> reduceTimeVideoButton;
    Platform::Engine::Ref<Platform::UI::Text> remainingAdsLabel;

    static void DescribeFields(Platform::Fields::Fields<UpgradeInvestigationPopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("nameLabel", &UpgradeInvestigationPopup::nameLabel);
        f("descriptionLabel", &UpgradeInvestigationPopup::descriptionLabel);
        f("iconWidget", &UpgradeInvestigationPopup::iconWidget);
        f("lockedContent", &UpgradeInvestigationPopup::lockedContent);
        f("upgradeButton", &UpgradeInvestigationPopup::upgradeButton).Required();
        f("timeLabel", &UpgradeInvestigationPopup::timeLabel);
        f("inProgressContent", &UpgradeInvestigationPopup::inProgressContent);
        f("finishButton", &UpgradeInvestigationPopup::finishButton).Required();
        f("unlockedContent", &UpgradeInvestigationPopup::unlockedContent);
        f("alertMessageWidget", &UpgradeInvestigationPopup::alertMessageWidget);
        f("solveDependencyButton", &UpgradeInvestigationPopup::solveDependencyButton);
        f("progressBarTab", &UpgradeInvestigationPopup::progressBarTab);
        f("progressBar", &UpgradeInvestigationPopup::progressBar);
        f("reduceTimeVideoButton", &UpgradeInvestigationPopup::reduceTimeVideoButton);
        f("remainingAdsLabel", &UpgradeInvestigationPopup::remainingAdsLabel);
    }

    // The services are looked up when used: some are bound with systems injected after the menu.
    void Inject(Platform::DI::DiContainer& container) override;
    // Its controller, which outlives it.
    void SetListener(IUpgradeInvestigationPopupEventsListener* controller) { listener = controller; }

    // The investigation lives with the investigations system, longer than the menus.
    void SetData(Brovan::Investigation::InvestigationController& investigation);
    void Refresh();
    // The square's effect plays in the menu; the card has none.
    void PlayUnlockAnimation() {}
    // The investigation shown; none before the first SetData.
    Brovan::Investigation::InvestigationController* Investigation() const { return investigation; }
    int FinishInvestigationPrice() const { return finishInvestigationPrice; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    template <class T>
    T* Find() const;
    void OnFinishButtonClicked();
    void OnSolveDependencyButtonClicked();
    void OnVideoWatched();

    Platform::DI::DiContainer* container = nullptr;
    IUpgradeInvestigationPopupEventsListener* listener = nullptr;
    Brovan::Investigation::InvestigationController* investigation = nullptr;
    int finishInvestigationPrice = 0;
};

} // namespace Tamsel::Brovan::Game::UI
