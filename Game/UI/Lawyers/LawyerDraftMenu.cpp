/*
 * Runs the lawyer draft menu with its two tabs: one makes salary offers to the draft's candidates,
 * the other lists hired lawyers to fire, unassign, assign or reassign. Both tabs take their cards
 * from pools, keep lists of the spawned ones and return them before a rebuild. They remember
 * lawyers by id and look them up again when needed, since the draft or the staff can change while
 * a tab is open. Offers and staff actions are decided by listeners, after which the tab redraws.
 * The menu itself passes initialisation, ticks and disposal on to the tab controller.
 */
#include "Game/UI/Lawyers/LawyerDraftMenu.h"

#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/ILawyerShouldBeSeasonal.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Engine/Color.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

namespace {

// A null container, as before Inject, gives null like a failed lookup, so callers need only one
// test.
template <class T>
T* Find(Platform::DI::DiContainer* container) {
    return container ? container->TryResolve<T>() : nullptr;
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& text, std::string value) {
    if (Platform::UI::Text* label = text.Get()) label->text = std::move(value);
}

void Listen(const Platform::Engine::Ref<Core::UI::ButtonBase>& button, std::function<void()> onClick) {
    if (Core::UI::ButtonBase* found = button.Get()) found->onClick.AddListener(std::move(onClick));
}

// Clears the whole click event, not just the handler that Listen added.
void Unlisten(const Platform::Engine::Ref<Core::UI::ButtonBase>& button) {
    if (Core::UI::ButtonBase* found = button.Get()) found->onClick.RemoveAllListeners();
}

void Interactable(const Platform::Engine::Ref<Core::UI::ButtonBase>& button, bool value) {
    if (Core::UI::ButtonBase* found = button.Get()) found->SetInteractable(value);
}

// The widget placed in the scene serves as the pool's model and is switched off so that it does
// not show among the spawned cards. A missing widget or container gives a null pool, which callers
// have to test for.
template <class W>
std::unique_ptr<Frameworks::Pools::InternalPool<W>> MakePool(const Platform::Engine::Ref<W>& widget,
                                                             Platform::Engine::SceneObject* container, int size,
                                                             Platform::DI::DiContainer* injector) {
    W* found = widget.Get();
    if (!found || !container) return nullptr;
    found->gameObject().SetActive(false);
    return std::make_unique<Frameworks::Pools::InternalPool<W>>(*found, *container, size, injector);
}

} // namespace

// ---- Hire tab

void LawyerDraftHireSubMenu::Inject(Platform::DI::DiContainer& container) { _container = &container; }

// Inject has to run first: the pool is handed the container, and the colour lookup uses it too.
void LawyerDraftHireSubMenu::Initialize() {
    SubMenu::Initialize();
    PaginationScroll* pages = _paginationScroll.Get();
    // The pages live under the scroll's content, so with no scroll there is no pool, and
    // RefreshCandidates then shows the empty state.
    _lawyerWidgetPool = MakePool(_lawyerWidget, pages ? pages->Content() : nullptr, POOL_SIZE, _container);
    if (pages) pages->SetHandler(this);
    for (auto* button : {&_reduceSalaryButton, &_increaseSalaryButton, &_makeOfferButton, &_openShopButton})
        if (Core::UI::ButtonBase* found = button->Get()) found->Initialize();
    if (VideoButton* video = _refreshVideoButton.Get()) {
        video->Initialize();
        video->SetContext(VIDEO_CONTEXT);
    }
    // The offer panel's colours are the colour library's when the game has one.
    if (const auto* colors = Find<Core::Game::Utils::IColorLibrary>(_container)) {
        _defaultBackgroundColor = Platform::Engine::ToColor32(colors->GetAssociatedColor("draft_offer_default"));
        _acceptedBackgroundColor = Platform::Engine::ToColor32(colors->GetAssociatedColor("draft_offer_accepted"));
        _refusedBackgroundColor = Platform::Engine::ToColor32(colors->GetAssociatedColor("draft_offer_refused"));
    }
}

// The pages go back while the pool still exists, and the scroll drops its pointer to this tab
// before the tab can go. The reset leaves a null pool, which RefreshCandidates treats as having no
// candidates.
void LawyerDraftHireSubMenu::Dispose() {
    DespawnPages();
    if (PaginationScroll* pages = _paginationScroll.Get()) pages->SetHandler(nullptr);
    for (auto* button : {&_reduceSalaryButton, &_increaseSalaryButton, &_makeOfferButton, &_openShopButton})
        if (Core::UI::ButtonBase* found = button->Get()) found->Dispose();
    if (VideoButton* video = _refreshVideoButton.Get()) video->Dispose();
    if (_lawyerWidgetPool) _lawyerWidgetPool->Dispose();
    _lawyerWidgetPool.reset();
    SubMenu::Dispose();
}

// The pages are built anew at each showing, because PostHide gave them back.
void LawyerDraftHireSubMenu::PreShow() {
    RefreshCandidates();
    RefreshVideoCounters();
}

void LawyerDraftHireSubMenu::PostHide() { DespawnPages(); }

void LawyerDraftHireSubMenu::SubscribeToEvents() {
    Listen(_reduceSalaryButton, [this] { ReduceSalary(); });
    Listen(_increaseSalaryButton, [this] { IncreaseSalary(); });
    Listen(_makeOfferButton, [this] { MakeOffer(); });
    Listen(_openShopButton, [this] {
        if (auto* shop = Find<IShopMenuController>(_container)) shop->Show(eFocusTarget::GACHA);
    });
    if (VideoButton* video = _refreshVideoButton.Get()) {
        video->SubscribeToEvents();
        // The returned token lets UnSubscribeToEvents remove just this handler and leave others on
        // the video event in place.
        _videoListener = video->onVideoWatched.AddListener([this] { OnRefreshVideoWatched(); });
    }
}

// Rolls new candidates first, then redraws the counter and pages from the changed draft. Without
// the draft system it stops before the button is reset.
void LawyerDraftHireSubMenu::OnRefreshVideoWatched() {
    auto* draft = Find<Lawyers::LawyerDraftSystem>(_container);
    if (!draft) return;
    draft->RefreshCandidatesWithVideo();
    // The next refresh takes another video.
    if (VideoButton* video = _refreshVideoButton.Get()) video->SetVideoAsNoWatchedYet();
    RefreshVideoCounters();
    RefreshCandidates();
    // Noted here so that the next Tick does not take a raised timer for another new draft. If the
    // timer went from 100 to 3600, Tick would otherwise see 3600 > 100, rebuild the pages a second
    // time and lose the player's selection.
    _lastTimeLeft = draft->TimeLeft();
}

void LawyerDraftHireSubMenu::UnSubscribeToEvents() {
    for (auto* button : {&_reduceSalaryButton, &_increaseSalaryButton, &_makeOfferButton, &_openShopButton})
        Unlisten(*button);
    if (VideoButton* video = _refreshVideoButton.Get()) {
        video->UnSubscribeToEvents();
        video->onVideoWatched.RemoveListener(_videoListener);
    }
    _videoListener = 0;
}

// Each page is disposed before it returns to the pool. Setting the selection to -1 makes
// CurrentCandidate return null until OnSelect runs again, so no offer can go to a candidate whose
// page is gone.
void LawyerDraftHireSubMenu::DespawnPages() {
    for (LawyerDetailInfoWidget* page : _lawyers) {
        page->Dispose();
        if (_lawyerWidgetPool) _lawyerWidgetPool->Despawn(page);
    }
    _lawyers.clear();
    _selectedIndex = -1;
    _currentLawyerId = -1;
}

void LawyerDraftHireSubMenu::RefreshCandidates() {
    DespawnPages();
    auto* draft = Find<Lawyers::LawyerDraftSystem>(_container);
    const auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    // A missing draft system, an empty draft and a missing pool all look the same to the player:
    // the notice is shown and the offer panel hidden.
    const bool none = !draft || draft->DraftCandidates().empty() || !_lawyerWidgetPool;
    SetActive(_noLawyersParent, none);
    SetActive(_draftOfferParent, !none);
    SetActive(_lawyersParent, !none);
    if (none) return;
    for (const auto& candidate : draft->DraftCandidates()) {
        LawyerDetailInfoWidget* page = _lawyerWidgetPool->Spawn();
        // When the pool gives no page the loop ends, and the pages already made stay in use.
        if (!page) break;
        // The size is read before the push, so it equals the page's index: the first is
        // LawyerPage_0, the second LawyerPage_1.
        page->gameObject().SetName("LawyerPage_" + std::to_string(_lawyers.size()));
        page->SetAttributePopup(Find<AttributeDetailPopupController>(_container));
        page->SetLawyer(candidate->Candidate(), adapter);
        _lawyers.push_back(page);
    }
    // Pages were added in draft order, so index 0 is the first candidate. If none was spawned, the
    // range check in OnSelect makes this do nothing. The scroll is refreshed last, once the pages
    // are in place.
    OnSelect(0);
    if (PaginationScroll* pages = _paginationScroll.Get()) pages->Refresh();
}

// An index outside the list is ignored and the old selection stays: with three pages, 0 to 2 are
// taken and -1 or 3 are not.
void LawyerDraftHireSubMenu::OnSelect(int index) {
    if (index < 0 || index >= static_cast<int>(_lawyers.size())) return;
    _selectedIndex = index;
    _currentLawyerId = _lawyers[index]->LawyerId();
    RefreshSelectedLawyer();
}

// Searches the current draft for the remembered id, so a candidate that has been replaced gives
// null. The draft owns the result; use it within the call and do not store it, as a refresh may
// replace the candidates.
Lawyers::LawyerDraftCandidate* LawyerDraftHireSubMenu::CurrentCandidate() const {
    auto* draft = Find<Lawyers::LawyerDraftSystem>(_container);
    if (!draft || _currentLawyerId < 0) return nullptr;
    for (const auto& candidate : draft->DraftCandidates())
        if (candidate->Candidate().Id() == _currentLawyerId) return candidate.get();
    return nullptr;
}

// Puts the offer back to the candidate's base salary, dropping earlier steps. With a base of 100
// and a step of 10, two increases make 120; leaving the page and coming back makes it 100 again.
// With no candidate or adapter both values are zero.
void LawyerDraftHireSubMenu::RefreshSelectedLawyer() {
    const auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    Lawyers::LawyerDraftCandidate* candidate = CurrentCandidate();
    _currentSalary = candidate && adapter ? adapter->GetLawyerBaseSalary(candidate->Candidate()) : 0.0;
    _salaryIncrement = candidate && adapter ? adapter->GetLawyerSalaryOfferIncrement(*candidate) : 0.0;
    RefreshOfferPanel();
}

void LawyerDraftHireSubMenu::RefreshOfferPanel() {
    const auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    Lawyers::LawyerDraftCandidate* candidate = CurrentCandidate();
    // At most one of the three states holds, and hired is tested first: an offer received without
    // a hire counts as refused. With no candidate all three are false, so the panels are off and
    // the background is the default one.
    const bool accepted = candidate && candidate->Hired();
    const bool refused = candidate && !accepted && candidate->OfferReceived();
    const bool inProgress = candidate && !accepted && !refused;
    SetActive(_offerAccepted, accepted);
    SetActive(_offerRefused, refused);
    SetActive(_offerInProgress, inProgress);
    if (Platform::UI::Image* background = _offerBackground.Get())
        background->color = accepted  ? _acceptedBackgroundColor
                            : refused ? _refusedBackgroundColor
                                      : _defaultBackgroundColor;
    // inProgress implies a candidate, so the short circuit keeps the dereference from running on
    // null, here and in the next call.
    Interactable(_increaseSalaryButton,
                 inProgress && adapter && adapter->CanIncreaseCurrentSalaryOffer(*candidate, _currentSalary));
    Interactable(_reduceSalaryButton,
                 inProgress && adapter && adapter->CanReduceCurrentSalaryOffer(*candidate, _currentSalary));
    Interactable(_makeOfferButton, inProgress);
    // The texts belong to an open offer, so in the other states they are left as they were.
    if (!inProgress || !adapter) return;
    SetText(_txtOfferValue, adapter->GetHourlySalaryFormatted(_currentSalary));
    SetText(_txtOfferProbabilty, adapter->GetHireProbabilityText(_currentSalary, *candidate));
}

void LawyerDraftHireSubMenu::IncreaseSalary() {
    const auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    Lawyers::LawyerDraftCandidate* candidate = CurrentCandidate();
    // The button's state may lag a frame behind a tap: the band is checked again.
    if (candidate && adapter && adapter->CanIncreaseCurrentSalaryOffer(*candidate, _currentSalary))
        _currentSalary += _salaryIncrement;
    // Redrawn even when the salary did not move, which brings the buttons' states back in line
    // with the offer.
    RefreshOfferPanel();
}

// Takes the same step as IncreaseSalary, so one up and one down end at the starting salary, apart
// from rounding. The adapter judges the salary before the step, not the result.
void LawyerDraftHireSubMenu::ReduceSalary() {
    const auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    Lawyers::LawyerDraftCandidate* candidate = CurrentCandidate();
    if (candidate && adapter && adapter->CanReduceCurrentSalaryOffer(*candidate, _currentSalary))
        _currentSalary -= _salaryIncrement;
    RefreshOfferPanel();
}

void LawyerDraftHireSubMenu::MakeOffer() {
    if (Lawyers::LawyerDraftCandidate* candidate = CurrentCandidate(); candidate && _listener)
        _listener->OnClickMakeOffer(_currentSalary, *candidate);
    // Finds the candidate again instead of reusing the pointer, since the listener may have
    // changed the draft. This shows the offer's outcome as the candidate now reports it, and also
    // sets the salary back to the base.
    RefreshSelectedLawyer();
}

void LawyerDraftHireSubMenu::RefreshVideoCounters() {
    const auto* draft = Find<Lawyers::LawyerDraftSystem>(_container);
    if (!draft) return;
    if (VideoButton* video = _refreshVideoButton.Get()) video->Refresh();
    // The refreshes left come first and the maximum second: 2 left of 5 reads 2/5.
    SetText(_videosLeftLabel, Platform::FillPlaceholders("{0}/{1}", {std::to_string(draft->LeftRefreshWithVideo()),
                                                                     std::to_string(draft->MaxRefreshWithVideo())}));
}

void LawyerDraftHireSubMenu::Tick(float) {
    const auto* draft = Find<Lawyers::LawyerDraftSystem>(_container);
    if (!draft) return;
    const float timeLeft = draft->TimeLeft();
    // The timer jumps up when a new draft was rolled.
    if (timeLeft > _lastTimeLeft) RefreshCandidates();
    // Stored on each tick, so the comparison is always with the frame before: a countdown from
    // 12.0 to 11.9 rebuilds nothing, while a jump from 0.1 to 3600 does.
    _lastTimeLeft = timeLeft;
    using Time = Core::Game::Utils::TimeExtensionsUtil;
    SetText(_txtTimeNextDraft,
            Platform::FillPlaceholders(
                Localization::GetText("UI_DRAFT_TIME_LEFT", "UI"),
                {Time::ToShortReadableTime(timeLeft, static_cast<int>(Time::TIME_UNIT::MAX_TIME_UNIT),
                                           Time::TIME_UNIT::SECOND, Time::TIME_UNIT::DAY)}));
    // Repeated on each tick, so the button stays off with no refreshes left even if something else
    // switched it on. This code never switches it on again; RefreshVideoCounters asks the button
    // to refresh itself.
    if (VideoButton* video = _refreshVideoButton.Get(); video && draft->LeftRefreshWithVideo() <= 0)
        video->SetInteractable(false);
}

// ---- Staff tab

void LawyerDraftStaffSubMenu::Inject(Platform::DI::DiContainer& container) { _container = &container; }

void LawyerDraftStaffSubMenu::SetData(ILawyerDraftStaffSubMenuListener* listener,
                                      const Lawyers::LawyerController* lawyerToCompare) {
    _listener = listener;
    // Keeps the id, with -1 for no lawyer, so the comparison does not depend on the controller
    // still being there when the info popup opens.
    _lawyerToCompareId = lawyerToCompare ? lawyerToCompare->Id() : -1;
}

void LawyerDraftStaffSubMenu::Initialize() {
    SubMenu::Initialize();
    // Both pools use the same widget but fill different grids, so a card must go back to the pool
    // it came from. The two created lists keep track of that.
    _unassignedPool = MakePool(_lawyerWidget, _gridUnassigned.Get(), POOL_SIZE, _container);
    _assignedPool = MakePool(_lawyerWidget, _gridAssigned.Get(), POOL_SIZE, _container);
}

void LawyerDraftStaffSubMenu::Dispose() {
    DisposeWidgets();
    if (_unassignedPool) _unassignedPool->Dispose();
    if (_assignedPool) _assignedPool->Dispose();
    _unassignedPool.reset();
    _assignedPool.reset();
    SubMenu::Dispose();
}

// Clears each card before handing it back, and empties the lists so that no returned card is used
// again. Dispose relies on this running while the pools still exist.
void LawyerDraftStaffSubMenu::DisposeWidgets() {
    for (LawyerDetailStaffWidget* widget : _createdWidgetsAssigned) {
        widget->Clear();
        if (_assignedPool) _assignedPool->Despawn(widget);
    }
    for (LawyerDetailStaffWidget* widget : _createdWidgetsUnassigned) {
        widget->Clear();
        if (_unassignedPool) _unassignedPool->Despawn(widget);
    }
    _createdWidgetsAssigned.clear();
    _createdWidgetsUnassigned.clear();
}

void LawyerDraftStaffSubMenu::RefreshWidgets() {
    // Has to come first: FillWidgets empties the lists without returning their cards, so on its
    // own it would lose track of those still spawned.
    DisposeWidgets();
    FillWidgets();
}

// The mode and the lawyer's office decide the action together. In the staff menu a lawyer with an
// office can only be unassigned, and FIRE is offered once the office is gone; in the assign menu
// the same lawyer gives REASSIGN, and one without an office ASSIGN.
LawyerDraftStaffSubMenu::eStaffAction LawyerDraftStaffSubMenu::GetAction(
    const Lawyers::LawyerController& lawyer) const {
    const bool hasOffice = lawyer.Office() != nullptr;
    switch (Mode()) {
    case eStaffMenuMode::STAFF_MENU: return hasOffice ? eStaffAction::UNASSIGN : eStaffAction::FIRE;
    case eStaffMenuMode::ASSIGN_MENU: return hasOffice ? eStaffAction::REASSIGN : eStaffAction::ASSIGN;
    }
    // Reached only when the mode is neither of the two above.
    return eStaffAction::ERROR;
}

namespace {

const char* ActionKey(LawyerDraftStaffSubMenu::eStaffAction action) {
    using A = LawyerDraftStaffSubMenu::eStaffAction;
    switch (action) {
    case A::FIRE: return "UI_FIRE";
    case A::UNASSIGN: return "UI_UNASSIGN";
    case A::ASSIGN: return "UI_ASSIGN";
    case A::REASSIGN: return "UI_REASSIGN";
    case A::ERROR: break;
    }
    return "";
}

} // namespace

// Expects the old cards to be back in their pools. Each hired lawyer gets a card in the grid that
// fits its office state, with a button text taken from the same GetAction that Clicked uses, so
// the label and the effect agree.
void LawyerDraftStaffSubMenu::FillWidgets() {
    _createdWidgetsAssigned.clear();
    _createdWidgetsUnassigned.clear();
    const auto* lawyers = Find<Lawyers::LawyersSystem>(_container);
    const auto* seasonal = Find<Lawyers::ILawyerShouldBeSeasonal>(_container);
    // Indexed by assigned, then by seasonal, so each of the four groups is numbered from zero. Two
    // seasonal lawyers without an office become UnassignedLawyerWidget_seasonal_0 and
    // UnassignedLawyerWidget_seasonal_1.
    int counts[2][2] = {{0, 0}, {0, 0}};
    if (lawyers && _assignedPool && _unassignedPool) {
        for (const auto& [id, lawyer] : lawyers->HiredLawyers()) {
            if (!lawyer) continue;
            const bool isSeasonal = seasonal && seasonal->HasLawyerSeasonalProcedure(*lawyer);
            const bool assigned = lawyer->Office() != nullptr;
            LawyerDetailStaffWidget* widget = (assigned ? _assignedPool : _unassignedPool)->Spawn();
            if (!widget) continue;
            int& number = counts[assigned ? 1 : 0][isSeasonal ? 1 : 0];
            widget->gameObject().SetName(std::string(assigned ? "AssignedLawyerWidget_" : "UnassignedLawyerWidget_") +
                                         (isSeasonal ? "seasonal_" : "") + std::to_string(number++));
            // Brings seasonal lawyers to the front of the unassigned grid. Each one goes before
            // those already there, so if A is met before B, B ends up ahead of A.
            if (!assigned && isSeasonal) widget->transform().SetAsFirstSibling();
            const eStaffAction action = GetAction(*lawyer);
            widget->SetData(*lawyer, Localization::GetText(ActionKey(action), "UI"), this);
            (assigned ? _createdWidgetsAssigned : _createdWidgetsUnassigned).push_back(widget);
        }
    }
    // Judged by the cards made, not by the staff, so the notices also show when the lawyers system
    // or a pool is missing.
    SetActive(_emptyWith, _createdWidgetsAssigned.empty());
    SetActive(_emptyWithout, _createdWidgetsUnassigned.empty());
}

void LawyerDraftStaffSubMenu::OnLawyerClicked(LawyerDetailStaffWidget& widget) { Clicked(widget.LawyerId()); }

void LawyerDraftStaffSubMenu::OnLawyerInfoClicked(LawyerDetailStaffWidget& widget) {
    auto* adapter = Find<Lawyers::UILawyerAdapter>(_container);
    auto* popup = Find<LawyerInfoPopupController>(_container);
    const Lawyers::LawyerController* lawyer = adapter ? adapter->FindHiredLawyer(widget.LawyerId()) : nullptr;
    if (!lawyer || !popup) return;
    // The office's lawyer is compared with in assign mode only.
    const bool compare = Mode() == eStaffMenuMode::ASSIGN_MENU;
    // A lawyer was found, so the adapter it came from is not null and can be used again here.
    popup->ShowMenu(*lawyer, "", nullptr, compare, compare ? adapter->FindHiredLawyer(_lawyerToCompareId) : nullptr);
}

// Asks the listener to carry out the action, and rebuilds the tab if the listener agrees. When the
// lawyer is no longer hired, or there is no listener, the action is skipped but the rebuild still
// runs, which removes the outdated card.
void LawyerDraftStaffSubMenu::Clicked(std::int32_t lawyerId) {
    auto* lawyers = Find<Lawyers::LawyersSystem>(_container);
    // Found again by id: a lawyer fired under the open tab is gone, and the tab only rebuilds.
    Lawyers::LawyerController* lawyer = nullptr;
    if (lawyers)
        if (auto found = lawyers->HiredLawyers().find(lawyerId); found != lawyers->HiredLawyers().end())
            lawyer = found->second;
    if (lawyer && _listener) {
        bool goOn = false;
        // Read before the listener is called, because the call may change the office or remove the
        // lawyer. The tests below use this stored value and do not touch the lawyer again.
        const eStaffAction action = GetAction(*lawyer);
        switch (action) {
        case eStaffAction::FIRE: goOn = _listener->OnFire(*lawyer); break;
        case eStaffAction::UNASSIGN: goOn = _listener->OnUnAssign(*lawyer); break;
        case eStaffAction::ASSIGN: goOn = _listener->OnAssign(*lawyer); break;
        case eStaffAction::REASSIGN: goOn = _listener->OnReAssign(*lawyer); break;
        case eStaffAction::ERROR: goOn = true; break;
        }
        // A false answer leaves the tab as it is: no rebuild and no OnPostHide.
        if (!goOn) return;
        if (action != eStaffAction::FIRE)
            if (auto* popup = Find<LawyerInfoPopupController>(_container)) popup->TryHide();
    }
    // The click came from a card that the rebuild returns to its pool; the rebuild runs after the button's event.
    RefreshWidgets();
    if (_listener) _listener->OnPostHide();
}

// ---- Menu

void LawyerDraftMenu::SetData(int staffCount, int staffMax) {
    // The localised tab name comes first, then the numbers: 3 of 10 gives the name followed by
    // 3/10.
    SetText(_textStaffTab,
            Platform::FillPlaceholders("{0} {1}/{2}", {Localization::GetText("UI_DRAFT_STAFF", "UI"),
                                                       std::to_string(staffCount), std::to_string(staffMax)}));
    BrovanSkillMenu::SetData(std::string(SHOW_ZONE_TYPE), std::nullopt);
}

void LawyerDraftMenu::InitializeInternal() {
    BrovanSkillMenu::InitializeInternal();
    // The tab controller initialises its pages.
    if (TabSubMenusController* tabs = _tabs.Get()) tabs->Initialize();
}

// The tabs are disposed before the base, the reverse of the order in InitializeInternal.
void LawyerDraftMenu::DisposeInternal() {
    if (TabSubMenusController* tabs = _tabs.Get()) tabs->Dispose();
    BrovanSkillMenu::DisposeInternal();
}

void LawyerDraftMenu::PreShow() {
    BrovanSkillMenu::PreShow();
    // Each showing starts on the first tab, whichever was open when the menu was last hidden.
    if (TabSubMenusController* tabs = _tabs.Get()) tabs->SetCurrentSubMenu(0, true);
}

void LawyerDraftMenu::PreHide() {
    BrovanSkillMenu::PreHide();
    // The open page is hidden along with the menu; PreShow picks a page again next time.
    if (TabSubMenusController* tabs = _tabs.Get())
        if (SubMenu* current = tabs->CurrentSubMenu()) current->Hide();
}

void LawyerDraftMenu::TickInternal(float deltaTime) {
    BrovanSkillMenu::TickInternal(deltaTime);
    // The hire tab's countdown and its check for a new draft depend on ticks, so they have to be
    // passed on here.
    if (TabSubMenusController* tabs = _tabs.Get()) tabs->Tick(deltaTime);
}

} // namespace Tamsel::Brovan::Game::UI
