#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/SubMenu.h"
#include "Game/UI/TabSubMenusController.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Game/UI/Widgets/Cases/CaseProgressBarWidget.h"
#include "Game/UI/Widgets/Season/SeasonTrackWidgets.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::Select {
class ISelectService;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Brovan::Game::Cases {
class BrovanSpecialCaseController;
}
namespace Tamsel::Brovan::Game::Season {
class IBrovanSeasonPrizeClaimService;
class ISeasonUIAdapter;
} // namespace Tamsel::Brovan::Game::Season

namespace Tamsel::Brovan::Game::UI {

// What the special-case menu's buttons ask of its controller.
class ISpecialCaseMenuEventsListener {
public:
    virtual ~ISpecialCaseMenuEventsListener() = default;
    virtual void OnBuyPremiumButtonClick() = 0;
    virtual void OnGoToTrialButtonClick() = 0;
};

// The season tab: the track (one step per prize of the season), the points, the time left, the case's progress
// towards trial, the season manager's multiplier, the premium button until the pass is bought, and the go-to-trial
// panel, which pulses and stops the track's scrolling while the case can go to trial.
class SpecialCaseSeasonSubMenu : public SubMenu, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 4;
    static constexpr float SCROLL_DURATION = 0.2f;
    static constexpr float PULSE_DURATION = 0.8f;

    Platform::Engine::Ref<Platform::UI::ScrollRect> _scrollRect;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _managerActiveTab;
    Platform::Engine::Ref<Platform::UI::Text> _managerMultiplierLabel;
    Platform::Engine::Ref<SpecialClientInfoWidget> _specialClientInfoWidget;
    Platform::Engine::Ref<CaseProgressBarWidget> _progressBar;
    Platform::Engine::Ref<Platform::UI::Text> _timeLeftLabel;
    Platform::Engine::Ref<SeasonPointsWidget> _seasonPointsWidget;
    Platform::Engine::Ref<SeasonPassStepWidget> _stepTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _stepWidgetsContainer;
    Platform::Engine::Ref<Core::UI::ButtonBase> _buyPremiumButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> _goToTrialButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _goToTrialPanel;
    Platform::Engine::Ref<Platform::UI::Image> _goToTrialButtonImage;
    Platform::Engine::Color32 _goToTrialAlertColor{255, 90, 60, 255};

    static void DescribeFields(Platform::Fields::Fields<SpecialCaseSeasonSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("_scrollRect", &SpecialCaseSeasonSubMenu::_scrollRect).Required();
        f("_managerActiveTab", &SpecialCaseSeasonSubMenu::_managerActiveTab);
        f("_managerMultiplierLabel", &SpecialCaseSeasonSubMenu::_managerMultiplierLabel);
        f("_specialClientInfoWidget", &SpecialCaseSeasonSubMenu::_specialClientInfoWidget);
        f("_progressBar", &SpecialCaseSeasonSubMenu::_progressBar);
        f("_timeLeftLabel", &SpecialCaseSeasonSubMenu::_timeLeftLabel);
        f("_seasonPointsWidget", &SpecialCaseSeasonSubMenu::_seasonPointsWidget);
        f("_stepTemplate", &SpecialCaseSeasonSubMenu::_stepTemplate).Required();
        f("_stepWidgetsContainer", &SpecialCaseSeasonSubMenu::_stepWidgetsContainer).Required();
        f("_buyPremiumButton", &SpecialCaseSeasonSubMenu::_buyPremiumButton);
        f("_goToTrialButton", &SpecialCaseSeasonSubMenu::_goToTrialButton);
        f("_goToTrialPanel", &SpecialCaseSeasonSubMenu::_goToTrialPanel);
        f("_goToTrialButtonImage", &SpecialCaseSeasonSubMenu::_goToTrialButtonImage);
        f("_goToTrialAlertColor", &SpecialCaseSeasonSubMenu::_goToTrialAlertColor);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetListener(ISpecialCaseMenuEventsListener* listener) { _listener = listener; }
    void SetData(Cases::BrovanSpecialCaseController* caseController);

    void Initialize() override;
    void Dispose() override;
    void Refresh() override;
    void PreShow() override;
    void PostShow() override;
    void PostHide() override;
    void SubscribeToEvents() override;
    void UnSubscribeToEvents() override;
    void Tick(float deltaTime) override;

    void RefreshGoToTrialPanel(bool canGoToTrial);
    // At once, or smoothly while the tab shows; a hidden tab scrolls to it when it next shows.
    void ScrollToTarget(SeasonPassStepWidget* target, bool instant);
    // Hides the go-to-trial panel, scrolls to the step of the first prize waiting and plays its claim; then
    // onComplete (also when no step is there to play).
    void StartPrizeShow(std::function<void()> onComplete);
    const std::vector<SeasonPassStepWidget*>& Steps() const { return _activeStepWidgets; }

private:
    void FillTrack();
    void ClearTrack();
    void RefreshTimeLeft();

    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    Season::IBrovanSeasonPrizeClaimService* _prizeClaimService = nullptr;
    Platform::DI::DiContainer* _container = nullptr;
    ISpecialCaseMenuEventsListener* _listener = nullptr;
    Cases::BrovanSpecialCaseController* _caseController = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<SeasonPassStepWidget>> _stepWidgetsPool;
    std::vector<SeasonPassStepWidget*> _activeStepWidgets;
    Platform::Engine::Ref<SeasonPassStepWidget> _scrollTarget;
    Platform::Tween::Tween _pulse;
    Platform::Tween::Sequence _scroll;
    Platform::Tween::Sequence _claim;
    Platform::Engine::Color32 _buttonColor{255, 255, 255, 255};
    int _buyListener = 0;
    int _trialListener = 0;
};

// The notes tab: the client, the case's summary, its progress and one note per clue investigated, or the
// placeholder while there is none.
class SpecialCaseNotesSubMenu : public SubMenu, public Platform::DI::IInjectable {
public:
    static constexpr int POOL_SIZE = 4;

    Platform::Engine::Ref<Platform::UI::Image> _clientIcon;
    Platform::Engine::Ref<SpecialCaseSummaryWidget> _summaryWidget;
    Platform::Engine::Ref<CaseProgressBarWidget> _progressBar;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _emptyTab;
    Platform::Engine::Ref<Platform::UI::ScrollRect> _scrollRect;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;
    Platform::Engine::Ref<CaseElementNoteWidget> _noteTemplate;

    static void DescribeFields(Platform::Fields::Fields<SpecialCaseNotesSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("_clientIcon", &SpecialCaseNotesSubMenu::_clientIcon);
        f("_summaryWidget", &SpecialCaseNotesSubMenu::_summaryWidget);
        f("_progressBar", &SpecialCaseNotesSubMenu::_progressBar);
        f("_emptyTab", &SpecialCaseNotesSubMenu::_emptyTab).Required();
        f("_scrollRect", &SpecialCaseNotesSubMenu::_scrollRect);
        f("_container", &SpecialCaseNotesSubMenu::_container).Required();
        f("_noteTemplate", &SpecialCaseNotesSubMenu::_noteTemplate).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetData(Cases::BrovanSpecialCaseController* caseController);

    void Initialize() override;
    void Dispose() override;
    void Refresh() override;
    void PreShow() override;
    void PostHide() override;
    void SubscribeToEvents() override {}
    void UnSubscribeToEvents() override {}
    const std::vector<CaseElementNoteWidget*>& Notes() const { return _widgets; }

private:
    void Clear();

    Core::Game::AssetsProviders::IAssetProvider* _assetProvider = nullptr;
    Platform::DI::DiContainer* _injector = nullptr;
    Cases::BrovanSpecialCaseController* _caseController = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<CaseElementNoteWidget>> _pool;
    std::vector<CaseElementNoteWidget*> _widgets;
};

// The season's special case: the season tab and the notes tab, the season's number, the case's title and the
// season's header picture. It is also the stage of a claimed prize: the track scrolls to its step and plays it,
// then the prize menu takes over; city taps are locked meanwhile.
class SpecialCaseMenu : public BrovanMenu {
public:
    static constexpr const char* SELECT_LOCK = "gansomarronia946";

    Platform::Engine::Ref<TabSubMenusController> _tabSubMenusController;
    Platform::Engine::Ref<Platform::UI::Image> _headerIcon;
    Platform::Engine::Ref<Platform::UI::Text> _seasonLabel;
    Platform::Engine::Ref<Platform::UI::Text> _specialCaseTitle;
    Platform::Engine::Ref<SpecialCaseSeasonSubMenu> _seasonSubMenu;
    Platform::Engine::Ref<SpecialCaseNotesSubMenu> _notesSubMenu;

    static void DescribeFields(Platform::Fields::Fields<SpecialCaseMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_tabSubMenusController", &SpecialCaseMenu::_tabSubMenusController).Required();
        f("_headerIcon", &SpecialCaseMenu::_headerIcon);
        f("_seasonLabel", &SpecialCaseMenu::_seasonLabel);
        f("_specialCaseTitle", &SpecialCaseMenu::_specialCaseTitle);
        f("_seasonSubMenu", &SpecialCaseMenu::_seasonSubMenu).Required();
        f("_notesSubMenu", &SpecialCaseMenu::_notesSubMenu).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetListener(ISpecialCaseMenuEventsListener* listener);
    void SetData(Cases::BrovanSpecialCaseController* caseController);
    void Refresh();
    // Makes that tab current and selects its button, showing and hiding nothing.
    void SetSubMenu(int index);
    SubMenu* CurrentSubMenu() const;
    void PrepareToClaim() { _isClaiming = true; }
    // Plays the first waiting prize's step, then hands over to onClaimPlayed (the prize menu).
    void StartPrizeShow(std::function<void()> onClaimPlayed);
    void EndPrizeShow();
    bool IsClaiming() const { return _isClaiming; }
    Cases::BrovanSpecialCaseController* Case() const { return _caseController; }
    bool ShouldShowMainMenuOnHide() const override { return shouldShowMainMenuOnHide; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
    void PostHide() override;

private:
    Core::Game::AssetsProviders::IAssetProvider* _assetProvider = nullptr;
    Select::ISelectService* _selectService = nullptr;
    Cases::BrovanSpecialCaseController* _caseController = nullptr;
    bool shouldShowMainMenuOnHide = false;
    bool _isClaiming = false;
    Platform::Tween::Sequence _prizeShow;
};

// Opens the special-case menu with the season's case, presents a claimed prize on it, and answers its buttons.
class SpecialCaseMenuController : public MenuController<SpecialCaseMenu>, public ISpecialCaseMenuEventsListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Season::ISeasonUIAdapter* adapter) { _seasonUIAdapter = adapter; }

    Platform::Tween::Sequence SetUpAndShowMenu();
    // Claiming: opens (or stays), then plays the waiting prize's step and calls onClaimPlayed.
    void ShowPendingPrizes(std::function<void()> onClaimPlayed);
    Cases::BrovanSpecialCaseController* ActiveCase() const;
    void TryRefresh();
    bool IsVisible() const { return menu && menu->IsVisible(); }
    bool IsClaiming() const { return menu && menu->IsClaiming(); }
    void Hide() {
        if (IsVisible()) HideMenu();
    }

    void OnBuyPremiumButtonClick() override;
    void OnGoToTrialButtonClick() override;

protected:
    void InitializeInternal() override;
    void PostShow() override;

private:
    Platform::DI::DiContainer* _container = nullptr;
    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    bool _startPrizeShowOnShow = false;
    std::function<void()> _onClaimPlayed;
};

} // namespace Tamsel::Brovan::Game::UI
