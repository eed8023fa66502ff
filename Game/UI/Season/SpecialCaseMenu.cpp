/*
 * Runs the special-case menu on three levels: the controller fetches the season's case and decides
 * when a prize is presented, the menu holds the two tabs, the tap lock and the claiming flag, and
 * each tab fills itself with pooled widgets in PreShow. A prize show goes down from
 * ShowPendingPrizes through the controller's PostShow and the menu's StartPrizeShow to the season
 * tab's, and its completion callback comes back up the same way. SetData has to come before the
 * show, since the tabs read the stored case when they fill and refresh. Scene references and
 * resolved services may be null and are tested before use.
 */
#include "Game/UI/Season/SpecialCaseMenu.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/Utils/UIExtensions.h"
#include "Game/UI/Widgets/Season/ShopSeasonOfferWidgets.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/UITweens.h"
#include "packages/select/Runtime/Primary/ISelectService.h"

#include <cstdio>

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;
using Platform::Tween::Sequence;

namespace {

// Gives null when the template or its container is missing, so the callers test the pool before
// they spawn from it. The template is switched off first, so that it does not appear beside the
// widgets made from it.
template <class W>
std::unique_ptr<Frameworks::Pools::InternalPool<W>> MakePool(const Platform::Engine::Ref<W>& widget,
                                                             Platform::Engine::SceneObject* container, int size,
                                                             Platform::DI::DiContainer* injector) {
    W* found = widget.Get();
    if (!found || !container) return nullptr;
    found->gameObject().SetActive(false);
    return std::make_unique<Frameworks::Pools::InternalPool<W>>(*found, *container, size, injector);
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

} // namespace

// ---- Season tab

void SpecialCaseSeasonSubMenu::Inject(Platform::DI::DiContainer& container) {
    // Kept because Initialize hands it on to the step pool; Inject therefore has to run before
    // Initialize.
    _container = &container;
    _seasonUIAdapter = container.TryResolve<Season::ISeasonUIAdapter>();
    _prizeClaimService = container.TryResolve<Season::IBrovanSeasonPrizeClaimService>();
}

void SpecialCaseSeasonSubMenu::Initialize() {
    SubMenu::Initialize();
    // The layout's own colour is read before any pulse has tinted the image. RefreshGoToTrialPanel
    // puts it back each time it runs.
    if (Platform::UI::Image* image = _goToTrialButtonImage.Get()) _buttonColor = image->color;
    if (SeasonPointsWidget* points = _seasonPointsWidget.Get()) points->Initialize();
    _stepWidgetsPool = MakePool(_stepTemplate, _stepWidgetsContainer.Get(), POOL_SIZE, _container);
}

// The order matters: the tweens stop before the steps they move are returned, and ClearTrack runs
// while the pool still exists to take the steps back.
void SpecialCaseSeasonSubMenu::Dispose() {
    _pulse.Kill();
    _scroll.Kill();
    _claim.Kill();
    UnSubscribeToEvents();
    ClearTrack();
    if (SeasonPointsWidget* points = _seasonPointsWidget.Get()) points->Dispose();
    if (_stepWidgetsPool) _stepWidgetsPool->Dispose();
    _stepWidgetsPool.reset();
    SubMenu::Dispose();
}

// A null case is stored as well, so that Refresh skips the bar and treats the trial as closed; the
// widgets then keep what they last showed. The track is not built here but in PreShow.
void SpecialCaseSeasonSubMenu::SetData(Cases::BrovanSpecialCaseController* caseController) {
    _caseController = caseController;
    if (!caseController) return;
    if (SpecialClientInfoWidget* info = _specialClientInfoWidget.Get())
        info->SetData(caseController->Model(), caseController->ClientIconName());
    if (CaseProgressBarWidget* bar = _progressBar.Get()) bar->SetData(*caseController);
}

// Clears first, so a repeated call does not double the steps. StartPrizeShow later uses a prize's
// listIndex as a position in _activeStepWidgets, so the adapter's list has to run in listIndex
// order from 0.
void SpecialCaseSeasonSubMenu::FillTrack() {
    ClearTrack();
    if (!_seasonUIAdapter || !_stepWidgetsPool) return;
    for (const Brovan::Season::SeasonPrizeModel& prize : _seasonUIAdapter->GetSeasonPrizes()) {
        SeasonPassStepWidget* step = _stepWidgetsPool->Spawn();
        if (!step) break;
        // Named by its place on the track, so that each can be found and tapped.
        step->gameObject().SetName("step" + std::to_string(prize.listIndex));
        // A reused step may still sit at an earlier place among its siblings; moving each one to
        // the end as it is spawned makes the track follow the prize order.
        step->transform().SetAsLastSibling();
        step->Initialize();
        step->SetData(prize);
        _activeStepWidgets.push_back(step);
    }
}

// Each step is disposed before it goes back to the pool, and the vector is emptied so that no
// returned step is refreshed or claimed. Pointers taken from Steps() must not be used after this.
void SpecialCaseSeasonSubMenu::ClearTrack() {
    for (SeasonPassStepWidget* step : _activeStepWidgets) {
        step->Dispose();
        if (_stepWidgetsPool) _stepWidgetsPool->Despawn(step);
    }
    _activeStepWidgets.clear();
}

void SpecialCaseSeasonSubMenu::PreShow() { FillTrack(); }

// Plays the scroll that ScrollToTarget put off while the tab was hidden. The stored target is
// cleared before the call, because ScrollToTarget stores one itself if the tab does not count as
// visible.
void SpecialCaseSeasonSubMenu::PostShow() {
    SeasonPassStepWidget* target = _scrollTarget.Get();
    _scrollTarget = {};
    if (target) ScrollToTarget(target, false);
}

// Both sequences act on steps, so they are killed before the steps return to the pool. A claim
// stopped here does not reach its onComplete; the menu's own PostHide releases the tap lock.
void SpecialCaseSeasonSubMenu::PostHide() {
    _claim.Kill();
    _scroll.Kill();
    ClearTrack();
}

// Updates the spawned steps in place and neither adds nor removes any: a changed prize list
// appears when PreShow next fills the track.
void SpecialCaseSeasonSubMenu::Refresh() {
    if (SeasonPointsWidget* points = _seasonPointsWidget.Get()) points->Refresh();
    if (CaseProgressBarWidget* bar = _progressBar.Get(); bar && _caseController) bar->Refresh(true);
    // Without an adapter the button is hidden too, since there is nobody to open the offer.
    if (Core::UI::ButtonBase* buy = _buyPremiumButton.Get())
        buy->gameObject().SetActive(_seasonUIAdapter && !_seasonUIAdapter->IsSeasonPassPurchased());
    for (SeasonPassStepWidget* step : _activeStepWidgets) step->Refresh();
    RefreshGoToTrialPanel(_caseController && _caseController->CanGoToTrial());
    const bool manager = _seasonUIAdapter && _seasonUIAdapter->HasSeasonManager();
    SetActive(_managerActiveTab, manager);
    if (manager) SetText(_managerMultiplierLabel, _seasonUIAdapter->GetSeasonManagerPointsMultiplierFormatted());
    RefreshTimeLeft();
}

void SpecialCaseSeasonSubMenu::RefreshGoToTrialPanel(bool canGoToTrial) {
    SetActive(_goToTrialPanel, canGoToTrial);
    // The old pulse is killed and the colour restored before a new one starts, so a pulse stopped
    // half way leaves no tint and repeated refreshes do not stack tweens.
    _pulse.Kill();
    Platform::UI::Image* image = _goToTrialButtonImage.Get();
    if (image) image->color = _buttonColor;
    if (Platform::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(!canGoToTrial);
    if (!canGoToTrial || !image) return;
    _pulse = Platform::UI::UITweens::Color(*image, _goToTrialAlertColor, PULSE_DURATION);
    // Minus one repeats without end, and Yoyo plays every other loop backwards: 0.8 s to the alert
    // colour, 0.8 s back.
    _pulse.SetLoops(-1, Platform::Tween::LoopType::Yoyo);
}

void SpecialCaseSeasonSubMenu::RefreshTimeLeft() {
    if (_seasonUIAdapter) SetText(_timeLeftLabel, SeasonTimeLeftText(_seasonUIAdapter->GetSeasonRemainingTime()));
}

// Only the countdown is updated per frame; everything else on the tab waits for Refresh.
void SpecialCaseSeasonSubMenu::Tick(float) { RefreshTimeLeft(); }

// Unsubscribes first, so a second call does not make one click count twice. The lambdas read
// _listener at the click, so SetListener may come later than this.
void SpecialCaseSeasonSubMenu::SubscribeToEvents() {
    UnSubscribeToEvents();
    if (Core::UI::ButtonBase* buy = _buyPremiumButton.Get())
        _buyListener = buy->onClick.AddListener([this] {
            if (_listener) _listener->OnBuyPremiumButtonClick();
        });
    if (Core::UI::ButtonBase* trial = _goToTrialButton.Get())
        _trialListener = trial->onClick.AddListener([this] {
            if (_listener) _listener->OnGoToTrialButtonClick();
        });
}

// An id of 0 means nothing is registered, and both are reset to it, so calling this twice does no
// harm.
void SpecialCaseSeasonSubMenu::UnSubscribeToEvents() {
    if (Core::UI::ButtonBase* buy = _buyPremiumButton.Get(); buy && _buyListener)
        buy->onClick.RemoveListener(_buyListener);
    if (Core::UI::ButtonBase* trial = _goToTrialButton.Get(); trial && _trialListener)
        trial->onClick.RemoveListener(_trialListener);
    _buyListener = _trialListener = 0;
}

void SpecialCaseSeasonSubMenu::ScrollToTarget(SeasonPassStepWidget* target, bool instant) {
    Platform::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!target || !scroll) return;
    auto* rect = target->gameObject().GetComponent<Platform::UI::RectTransform>();
    if (!rect) return;
    // A scroll still running is stopped, or two of them would pull the same view to different
    // places.
    _scroll.Kill();
    if (instant) return UIExtensions::ScrollToCenter(*scroll, *rect);
    if (!IsVisible()) {
        // Only one target is kept: a later request made while the tab is hidden replaces the
        // earlier one.
        _scrollTarget = target;
        return;
    }
    _scroll = UIExtensions::SmoothScrollToCenter(*scroll, *rect, SCROLL_DURATION);
}

// Only reads the front of the queue; the prize stays there for whoever shows its card. Needs the
// track to be filled, because the step is looked up among the spawned ones.
void SpecialCaseSeasonSubMenu::StartPrizeShow(std::function<void()> onComplete) {
    RefreshGoToTrialPanel(false);
    SeasonPassStepWidget* step = nullptr;
    if (_prizeClaimService && !_prizeClaimService->PendingPrizesCache().empty()) {
        // With three steps, a listIndex of 1 picks the second; -1 or 3 falls outside and leaves
        // step null, which skips the animation but not the callback.
        const std::int32_t index = _prizeClaimService->PendingPrizesCache().front()->model.listIndex;
        if (index >= 0 && index < static_cast<std::int32_t>(_activeStepWidgets.size()))
            step = _activeStepWidgets[static_cast<std::size_t>(index)];
    }
    // A claim still playing is dropped together with its callback, so an interrupted show does not
    // hand over late.
    _claim.Kill();
    _claim = Sequence::Create(world());
    _claim.SetLink(aliveHandle());
    if (step) {
        // The scroll is a sequence of its own and is not appended, so it runs alongside the claim
        // animation instead of delaying it.
        ScrollToTarget(step, false);
        _claim.Append(step->ClaimSequence());
    }
    // Without a step this callback is all the sequence holds, so onComplete still arrives through
    // the same path.
    _claim.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// ---- Notes tab

void SpecialCaseNotesSubMenu::Inject(Platform::DI::DiContainer& container) {
    // In this class _container is the scene object that holds the notes, so the DI container is
    // kept under another name.
    _injector = &container;
    _assetProvider = container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
}

void SpecialCaseNotesSubMenu::Initialize() {
    SubMenu::Initialize();
    if (SpecialCaseSummaryWidget* summary = _summaryWidget.Get()) summary->Initialize();
    _pool = MakePool(_noteTemplate, _container.Get(), POOL_SIZE, _injector);
}

void SpecialCaseNotesSubMenu::Dispose() {
    // Has to come before the pool is reset, because Clear hands the notes back only while there is
    // a pool.
    Clear();
    if (SpecialCaseSummaryWidget* summary = _summaryWidget.Get()) summary->Dispose();
    if (_pool) _pool->Dispose();
    _pool.reset();
    SubMenu::Dispose();
}

void SpecialCaseNotesSubMenu::SetData(Cases::BrovanSpecialCaseController* caseController) {
    _caseController = caseController;
    if (!caseController) return;
    ShowSprite(_clientIcon.Get(), caseController->ClientIconName(), _assetProvider);
    if (SpecialCaseSummaryWidget* summary = _summaryWidget.Get())
        summary->SetData(caseController->Model().GetCaseSummary());
    if (CaseProgressBarWidget* bar = _progressBar.Get()) bar->SetData(*caseController);
}

void SpecialCaseNotesSubMenu::Refresh() {
    if (CaseProgressBarWidget* bar = _progressBar.Get(); bar && _caseController) bar->Refresh(false);
}

void SpecialCaseNotesSubMenu::Clear() {
    for (CaseElementNoteWidget* note : _widgets)
        if (_pool) _pool->Despawn(note);
    _widgets.clear();
}

// Rebuilds the notes at each show, so clues investigated since the last one appear. The scroll
// position is reset as well, not carried over from the last visit.
void SpecialCaseNotesSubMenu::PreShow() {
    Clear();
    if (Platform::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (_caseController && _pool)
        for (const auto& clue : _caseController->Model().FilterLawyer.InvestigatedCaseElements()) {
            CaseElementNoteWidget* note = _pool->Spawn();
            if (!note) break;
            note->gameObject().SetName("note_" + clue->Id());
            note->transform().SetAsLastSibling();
            note->SetData(*clue);
            _widgets.push_back(note);
        }
    // Judged by the notes really spawned, so the placeholder also appears when there is no case or
    // no pool.
    SetActive(_emptyTab, _widgets.empty());
}

void SpecialCaseNotesSubMenu::PostHide() { Clear(); }

// ---- Menu

void SpecialCaseMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    _assetProvider = container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
    _selectService = container.TryResolve<Select::ISelectService>();
}

void SpecialCaseMenu::SetListener(ISpecialCaseMenuEventsListener* listener) {
    if (SpecialCaseSeasonSubMenu* season = _seasonSubMenu.Get()) season->SetListener(listener);
}

void SpecialCaseMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->Initialize();
    // Both tabs start switched off; which one is seen is decided by SetSubMenu followed by the
    // tab's own Show.
    if (SubMenu* season = _seasonSubMenu.Get()) season->gameObject().SetActive(false);
    if (SubMenu* notes = _notesSubMenu.Get()) notes->gameObject().SetActive(false);
    shouldShowMainMenuOnHide = true;
}

void SpecialCaseMenu::DisposeInternal() {
    // A presentation cut short must not leave the city locked.
    if (_isClaiming) EndPrizeShow();
    // The last callback of this sequence starts the season tab's claim, so it is stopped before
    // the tabs are disposed.
    _prizeShow.Kill();
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->Dispose();
    BrovanMenu::DisposeInternal();
}

void SpecialCaseMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->SubscribeToEvents();
}

// Mirrors the subscription: the tabs were added after the base class and are taken off before it.
void SpecialCaseMenu::UnSubscribeToEventsInternal() {
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->UnSubscribeToEvents();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void SpecialCaseMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->Tick(deltaTime);
}

// Without a case the season counts as 0 and the title is empty. The call ends on tab 0, the season
// tab, whichever tab was current before.
void SpecialCaseMenu::SetData(Cases::BrovanSpecialCaseController* caseController) {
    _caseController = caseController;
    const int season = caseController ? caseController->Model().Season() : 0;
    SetText(_seasonLabel,
            Platform::FillPlaceholders(Localization::GetText("UI_SEASON_NUMBER", "UI"), {std::to_string(season)}));
    SetText(_specialCaseTitle, caseController ? caseController->Model().Name() : std::string());
    char header[32];
    // Season 1 gives "header_case_01" and season 12 "header_case_12". The longest int takes 11
    // characters, so 12 + 11 + the terminator is 24 and fits the buffer.
    std::snprintf(header, sizeof header, "header_case_%02d", season);
    ShowSprite(_headerIcon.Get(), header, _assetProvider);
    if (SpecialCaseSeasonSubMenu* tab = _seasonSubMenu.Get()) tab->SetData(caseController);
    if (SpecialCaseNotesSubMenu* tab = _notesSubMenu.Get()) tab->SetData(caseController);
    SetSubMenu(0);
}

// Touches the current tab only; the other one is left as it was.
void SpecialCaseMenu::Refresh() {
    if (SubMenu* current = CurrentSubMenu()) current->Refresh();
}

void SpecialCaseMenu::SetSubMenu(int index) {
    if (TabSubMenusController* tabs = _tabSubMenusController.Get()) tabs->SetCurrentSubMenu(index, false);
}

SubMenu* SpecialCaseMenu::CurrentSubMenu() const {
    TabSubMenusController* tabs = _tabSubMenusController.Get();
    return tabs ? tabs->CurrentSubMenu() : nullptr;
}

// The frame appears first and the tab follows; HideInternal plays the reverse, the tab and then
// the frame.
Sequence SpecialCaseMenu::ShowInternal() {
    Sequence show = BrovanMenu::ShowInternal();
    if (SubMenu* current = CurrentSubMenu()) show.Append(current->Show());
    return show;
}

Sequence SpecialCaseMenu::HideInternal() {
    Sequence hide = Sequence::Create(world());
    hide.SetLink(aliveHandle());
    if (SubMenu* current = CurrentSubMenu()) hide.Append(current->Hide());
    hide.Append(BrovanMenu::HideInternal());
    return hide;
}

// After a normal hand-over the flag is already false, so a lock taken by somebody else since then
// is not released here.
void SpecialCaseMenu::PostHide() {
    if (_isClaiming) EndPrizeShow();
    BrovanMenu::PostHide();
}

// On each path that reaches the hand-over, EndPrizeShow runs before onClaimPlayed. Without a
// season tab that happens at once, with nothing played.
void SpecialCaseMenu::StartPrizeShow(std::function<void()> onClaimPlayed) {
    _isClaiming = true;
    if (_selectService) _selectService->Lock(SELECT_LOCK);
    SpecialCaseSeasonSubMenu* season = _seasonSubMenu.Get();
    if (!season) {
        EndPrizeShow();
        if (onClaimPlayed) onClaimPlayed();
        return;
    }
    // The lock ends at the hand-over, before the prize menu's push takes its own.
    auto play = [this, season, onClaimPlayed = std::move(onClaimPlayed)]() mutable {
        season->StartPrizeShow([this, onClaimPlayed = std::move(onClaimPlayed)] {
            EndPrizeShow();
            if (onClaimPlayed) onClaimPlayed();
        });
    };
    _prizeShow.Kill();
    if (season->IsVisible()) return play();
    // SetSubMenu animates nothing, so the hide of the notes and the show of the track are queued
    // by hand, and the claim starts only once the steps have been filled and shown.
    SetSubMenu(0);
    _prizeShow = Sequence::Create(world());
    _prizeShow.SetLink(aliveHandle());
    if (SubMenu* notes = _notesSubMenu.Get(); notes && notes->IsVisible()) _prizeShow.Append(notes->Hide());
    _prizeShow.Append(season->Show());
    _prizeShow.AppendCallback(std::move(play));
}

// Clears the flag and the lock only; running sequences are stopped by the tab's PostHide or by the
// disposals.
void SpecialCaseMenu::EndPrizeShow() {
    _isClaiming = false;
    if (_selectService) _selectService->Unlock();
}

// ---- Controller

void SpecialCaseMenuController::Inject(Platform::DI::DiContainer& container) {
    MenuController::Inject(container);
    _container = &container;
    InjectDependencies(container.TryResolve<Season::ISeasonUIAdapter>());
}

// Asked anew at each call and not stored, so that TryRefresh can compare it with the case the menu
// was given.
Cases::BrovanSpecialCaseController* SpecialCaseMenuController::ActiveCase() const {
    return _seasonUIAdapter ? _seasonUIAdapter->GetSeasonCase() : nullptr;
}

void SpecialCaseMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
    // The meeting room's tap opens this menu; the zones' menus are bound after this module's installer.
    auto* zoneMenus = _container ? _container->TryResolve<BrovanZoneMenus>() : nullptr;
    if (!zoneMenus) return;
    // The zone menus keep these callbacks and may outlive the controller; the weak pointer is
    // checked before `this` is touched.
    std::weak_ptr<bool> alive = this->alive;
    zoneMenus->SetOpener(Zones::IZoneMenus::eRoomMenu::SPECIAL_CASE, [this, alive](Tamsel::Zones::ZoneController*) {
        if (!alive.expired()) SetUpAndShowMenu();
    });
    zoneMenus->SetRefresh(Zones::IZoneMenus::eRoomMenu::SPECIAL_CASE, [this, alive] {
        if (!alive.expired()) TryRefresh();
    });
}

Sequence SpecialCaseMenuController::SetUpAndShowMenu() {
    if (menu) menu->SetData(ActiveCase());
    return ShowMenu();
}

// Without a menu there is nothing to play and the callback runs at once. Otherwise the request is
// only noted here, and PostShow starts it; a second call before then replaces the waiting
// callback.
void SpecialCaseMenuController::ShowPendingPrizes(std::function<void()> onClaimPlayed) {
    if (!menu) {
        if (onClaimPlayed) onClaimPlayed();
        return;
    }
    // Raises the flag before the lock is taken, so IsClaiming is already true while the menu is
    // opening.
    menu->PrepareToClaim();
    _onClaimPlayed = std::move(onClaimPlayed);
    _startPrizeShowOnShow = true;
    // Already open: it stays, and the stack's refused push still completes the show.
    if (menu->IsVisible() && menu->Case() == ActiveCase()) {
        ShowMenu();
        return;
    }
    SetUpAndShowMenu();
}

void SpecialCaseMenuController::PostShow() {
    if (!_startPrizeShowOnShow || !menu) return;
    // Flag and callback are taken out before the show starts, so an ordinary later show plays no
    // prize and a new request made meanwhile is not overwritten.
    _startPrizeShowOnShow = false;
    std::function<void()> onClaimPlayed = std::move(_onClaimPlayed);
    _onClaimPlayed = {};
    // An empty callback falls back to the facade's prize menu. The lambda copies the adapter
    // pointer and does not hold the controller.
    if (!onClaimPlayed && _seasonUIAdapter) onClaimPlayed = [adapter = _seasonUIAdapter] { adapter->ShowPrizeMenu(); };
    menu->StartPrizeShow(std::move(onClaimPlayed));
}

void SpecialCaseMenuController::TryRefresh() {
    if (!IsVisible()) return;
    // The season's case went (the season ended): the menu shows nothing of it any more.
    if (menu->Case() != ActiveCase()) {
        HideMenu();
        return;
    }
    menu->Refresh();
}

// The popup closes at some later time, when the controller may be gone, hence the weak check.
// TryRefresh in turn does nothing if the menu was closed meanwhile.
void SpecialCaseMenuController::OnBuyPremiumButtonClick() {
    if (!_seasonUIAdapter) return;
    std::weak_ptr<bool> alive = this->alive;
    _seasonUIAdapter->TryShowSeasonOfferPopup([this, alive] {
        if (!alive.expired()) TryRefresh();
    });
}

void SpecialCaseMenuController::OnGoToTrialButtonClick() {
    if (_seasonUIAdapter) _seasonUIAdapter->GoToTrial();
}

} // namespace Tamsel::Brovan::Game::UI
