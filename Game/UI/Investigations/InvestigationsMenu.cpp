/*
 * Builds the research tree from pools of copied templates: tab buttons, titled groups and the
 * squares inside each group. A tab selection goes from the button group through the tabs content
 * to the menu, which has the groups rebuilt with a fade. A tap on a square climbs the other way,
 * through its group and the groups content to the menu and its listener. Inject has to come before
 * Initialize, because the pools take the injector when they are created and the tabs need the
 * adapter by then.
 */
#include "Game/UI/Investigations/InvestigationsMenu.h"

#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITweens.h"

#include <algorithm>
#include <cctype>

namespace Tamsel::Brovan::Game::UI {

using Brovan::Investigation::eInvestigationType;
using Brovan::Investigation::InvestigationController;

namespace {

// Back to the top of the scroll view.
void ToOrigin(Platform::Engine::SceneObject* container) {
    if (auto* rect = container ? container->GetComponent<Platform::UI::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(glm::vec2(0.0f));
}

} // namespace

// ---- Tabs

void InvestigationsMenuTabsContent::Inject(Platform::DI::DiContainer& container) {
    injector = &container;
    adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
}

// Without an adapter no pool and no buttons are made, and an existing pool ends the call, so
// buttons are not created twice. The group is initialized last, once the buttons have been spawned
// under it.
void InvestigationsMenuTabsContent::InitializeInternal() {
    InvestigationTabButton* shape = buttonTemplate.Get();
    BrovanTabButtonsGroup* group = tabButtonsGroup.Get();
    if (!shape || !group || pool || !adapter) return;
    shape->gameObject().SetActive(false);
    pool = std::make_unique<Frameworks::Pools::InternalPool<InvestigationTabButton>>(*shape, group->gameObject(),
                                                                                     POOL_SIZE, injector);
    for (int type = 0; type < TYPES; ++type) {
        InvestigationTabButton* button = pool->Spawn();
        if (!button) continue;
        // Puts the buttons in spawn order whatever order the pool hands them out, so that types 0,
        // 1 and 2 sit at tab indexes 0, 1 and 2.
        button->gameObject().transform().SetAsLastSibling();
        button->SetData(static_cast<eInvestigationType>(type), tag, *adapter);
        activeButtons.emplace_back(button);
    }
    group->Initialize();
}

// The button group lets go first, then the buttons return to the pool, then the pool itself goes.
// Resetting the pointer matters because InitializeInternal builds nothing while a pool is set.
void InvestigationsMenuTabsContent::DisposeInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->Dispose();
    for (const Platform::Engine::Ref<InvestigationTabButton>& button : activeButtons)
        if (pool) pool->Despawn(button.Get());
    activeButtons.clear();
    if (pool) pool->Dispose();
    pool.reset();
}

// The index is cast directly to the type, which holds because the buttons were spawned in type
// order.
void InvestigationsMenuTabsContent::SubscribeToEventsInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get())
        selectionListener = group->onTabSelected.AddListener(
            [this](int index) { onTabSelected.Invoke(static_cast<eInvestigationType>(index)); });
}

void InvestigationsMenuTabsContent::UnSubscribeToEventsInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->onTabSelected.RemoveListener(selectionListener);
    selectionListener = 0;
}

void InvestigationsMenuTabsContent::SelectInstantly(eInvestigationType type) {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->SelectInstantly(static_cast<int>(type));
}

// A negative index, as when no tab is selected, reads as type 0, and so does a missing button
// group.
eInvestigationType InvestigationsMenuTabsContent::SelectedType() const {
    const BrovanTabButtonsGroup* group = tabButtonsGroup.Get();
    return static_cast<eInvestigationType>(group ? std::max(group->SelectedIndex(), 0) : 0);
}

void InvestigationsMenuTabsContent::RefreshAlerts() {
    for (const Platform::Engine::Ref<InvestigationTabButton>& button : activeButtons)
        if (InvestigationTabButton* shown = button.Get()) shown->RefreshAlert();
}

// ---- One group

InvestigationsGroupWidget::InvestigationsGroupWidget(const InvestigationsGroupWidget& other)
    : ClonableComponent(other), titleLabel(other.titleLabel), widgetsContainer(other.widgetsContainer),
      squareTemplate(other.squareTemplate) {
    // At this point the references still name the original's parts. They are remembered together
    // with the original's root, and InitializeInternal turns them into the copy's own. Pool,
    // squares, adapter and injector are not copied, so a new copy needs SetServices before
    // Initialize.
    titleLabelInCopy.Remember(other.gameObject(), other.titleLabel);
    containerInCopy.Remember(other.gameObject(), other.widgetsContainer);
    templateInCopy.Remember(other.gameObject(), other.squareTemplate);
}

// For example "speed" gives "UI_INVESTIGATION_GROUP_SPEED_NAME". The lambda takes an unsigned char
// because toupper is undefined for negative values other than EOF.
std::string InvestigationsGroupWidget::TitleKey(const std::string& subtype) {
    std::string upper = subtype;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return TITLE_PREFIX + upper + TITLE_SUFFIX;
}

// The references are switched to this copy before they are read; otherwise the squares would be
// spawned under the original group. A group that comes back from its pool still has its own square
// pool and keeps it.
void InvestigationsGroupWidget::InitializeInternal() {
    titleLabelInCopy.Apply(gameObject(), titleLabel);
    containerInCopy.Apply(gameObject(), widgetsContainer);
    templateInCopy.Apply(gameObject(), squareTemplate);
    InvestigationSquareWidget* shape = squareTemplate.Get();
    Platform::Engine::SceneObject* parent = widgetsContainer.Get();
    if (!shape || !parent || pool) return;
    shape->gameObject().SetActive(false);
    // This group is a copy, and so is its template: its squares copy the parts under it, not the original's.
    shape->FindCopiedParts();
    pool = std::make_unique<Frameworks::Pools::InternalPool<InvestigationSquareWidget>>(*shape, *parent, POOL_SIZE,
                                                                                        injector);
}

void InvestigationsGroupWidget::DisposeInternal() {
    DespawnWidgets();
    if (pool) pool->Dispose();
    pool.reset();
}

// Each square is disposed before it returns to the pool, the counterpart of Initialize after Spawn
// in SetData. Squares that no longer exist are skipped.
void InvestigationsGroupWidget::DespawnWidgets() {
    for (const Platform::Engine::Ref<InvestigationSquareWidget>& widget : activeWidgets) {
        InvestigationSquareWidget* square = widget.Get();
        if (!square) continue;
        square->Dispose();
        if (pool) pool->Despawn(square);
    }
    activeWidgets.clear();
}

// Returns the previous squares first, so a reused group can be filled again for another type and
// subtype. Without an adapter or a pool the group stays empty but still gets its name and title.
void InvestigationsGroupWidget::SetData(eInvestigationType type, const std::string& subtype) {
    DespawnWidgets();
    gameObject().SetName(NAME_PREFIX + subtype);
    if (adapter && pool)
        for (InvestigationController* investigation : adapter->GetAvailableInvestigationsOfType(type, subtype)) {
            InvestigationSquareWidget* square = pool->Spawn();
            if (!square) continue;
            square->gameObject().transform().SetAsLastSibling();
            // Initialize comes before SetData, and the group passes itself as the listener so that
            // a tap reaches OnInvestigationWidgetClicked.
            square->Initialize();
            square->SetData(*investigation, *adapter, this);
            activeWidgets.emplace_back(square);
        }
    ToOrigin(widgetsContainer.Get());
    if (Platform::UI::Text* title = titleLabel.Get())
        title->text = Platform::Localization::Localization::GetText(TitleKey(subtype), SHEET);
}

// Updates the existing squares in place. An investigation that has become available since gets its
// square at the next SetData, not here.
void InvestigationsGroupWidget::RefreshWidgets() {
    for (const Platform::Engine::Ref<InvestigationSquareWidget>& widget : activeWidgets)
        if (InvestigationSquareWidget* square = widget.Get()) square->Refresh();
}

void InvestigationsGroupWidget::TickWidgets(float deltaTime) {
    for (const Platform::Engine::Ref<InvestigationSquareWidget>& widget : activeWidgets)
        if (InvestigationSquareWidget* square = widget.Get()) square->Tick(deltaTime);
}

// Compares addresses, so it matches the very same controller object, not one with equal data.
InvestigationSquareWidget* InvestigationsGroupWidget::FindWidget(const InvestigationController& investigation) const {
    for (const Platform::Engine::Ref<InvestigationSquareWidget>& widget : activeWidgets)
        if (InvestigationSquareWidget* square = widget.Get(); square && square->Investigation() == &investigation)
            return square;
    return nullptr;
}

std::vector<InvestigationController*> InvestigationsGroupWidget::Investigations() const {
    std::vector<InvestigationController*> shown;
    for (const Platform::Engine::Ref<InvestigationSquareWidget>& widget : activeWidgets)
        if (const InvestigationSquareWidget* square = widget.Get()) shown.push_back(square->Investigation());
    return shown;
}

// ---- The groups

void InvestigationsMenuWidgetsContent::Inject(Platform::DI::DiContainer& container) {
    injector = &container;
    adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
}

// Keeps the order of first appearance: "b", "a", "", "b" gives "b", "a". Research with an empty
// subtype therefore gets no group of its own.
std::vector<std::string> InvestigationsMenuWidgetsContent::Subtypes(
    const std::vector<InvestigationController*>& investigations) {
    std::vector<std::string> subtypes;
    for (const InvestigationController* investigation : investigations) {
        const std::string& subtype = investigation->Model().StaticModel().subtype;
        if (!subtype.empty() && std::find(subtypes.begin(), subtypes.end(), subtype) == subtypes.end())
            subtypes.push_back(subtype);
    }
    return subtypes;
}

void InvestigationsMenuWidgetsContent::InitializeInternal() {
    InvestigationsGroupWidget* shape = groupTemplate.Get();
    Platform::Engine::SceneObject* parent = widgetsContainer.Get();
    if (!shape || !parent || pool) return;
    shape->gameObject().SetActive(false);
    pool = std::make_unique<Frameworks::Pools::InternalPool<InvestigationsGroupWidget>>(*shape, *parent, POOL_SIZE,
                                                                                        injector);
}

// The fade stops first, so that its callback cannot rebuild groups during the teardown. The groups
// are disposed while they are still listed, since DespawnGroups clears the list; unlike on a tab
// change, they are not needed again.
void InvestigationsMenuWidgetsContent::DisposeInternal() {
    StopFade();
    for (const Platform::Engine::Ref<InvestigationsGroupWidget>& group : activeWidgets)
        if (InvestigationsGroupWidget* shown = group.Get()) shown->Dispose();
    DespawnGroups();
    if (pool) pool->Dispose();
    pool.reset();
}

// Killing a fade midway could leave the groups half transparent, so the alpha is set back to 1.
void InvestigationsMenuWidgetsContent::StopFade() {
    if (showSequence.IsValid()) showSequence.Kill();
    showSequence = {};
    if (Platform::UI::CanvasGroup* group = containerCanvasGroup.Get()) group->alpha = 1.0f;
}

// With a fade the change takes 0.4 s: 0.2 s out, the swap while the alpha is 0, and 0.2 s in.
// Until the swap the old groups stay active and go on ticking. Without a canvas group there is
// nothing to fade, so the swap is immediate.
void InvestigationsMenuWidgetsContent::ShowInvestigationsOfType(eInvestigationType type, bool showInstantly) {
    StopFade();
    Platform::UI::CanvasGroup* group = containerCanvasGroup.Get();
    if (showInstantly || !group) {
        SetInvestigationWidgets(type);
        return;
    }
    showSequence = Platform::Tween::Sequence::Create(world());
    // Ties the sequence to this widget's lifetime, because its callbacks capture this.
    showSequence.SetLink(aliveHandle());
    showSequence.Append(Platform::UI::UITweens::Fade(*group, 0.0f, FADE_DURATION))
        .AppendCallback([this, type] { SetInvestigationWidgets(type); })
        .Append(Platform::UI::UITweens::Fade(*group, 1.0f, FADE_DURATION))
        .AppendCallback([this] { showSequence = {}; });
}

// clickListeners[i] is the id for activeWidgets[i], so both lists must grow and shrink together. A
// listener left on a returned group would report each tap twice once that group is spawned and
// subscribed again.
void InvestigationsMenuWidgetsContent::DespawnGroups() {
    for (std::size_t i = 0; i < activeWidgets.size(); ++i) {
        InvestigationsGroupWidget* group = activeWidgets[i].Get();
        if (!group) continue;
        group->onWidgetClicked.RemoveListener(clickListeners[i]);
        // Not disposed: its squares' pool would destroy the squares it hands out again when it next shows.
        if (pool) pool->Despawn(group);
    }
    activeWidgets.clear();
    clickListeners.clear();
}

// The first query passes no subtype and gets the whole type; each group then asks again for its
// own subtype. The old groups go before the adapter is checked, so without an adapter the list
// ends up empty.
void InvestigationsMenuWidgetsContent::SetInvestigationWidgets(eInvestigationType type) {
    DespawnGroups();
    if (!adapter || !pool) return;
    for (const std::string& subtype : Subtypes(adapter->GetAvailableInvestigationsOfType(type, std::nullopt))) {
        InvestigationsGroupWidget* group = pool->Spawn();
        if (!group) continue;
        group->gameObject().transform().SetAsLastSibling();
        // The order is fixed: the group creates its square pool in Initialize using the injector,
        // and SetData needs both that pool and the adapter.
        group->SetServices(adapter, injector);
        group->Initialize();
        group->SetData(type, subtype);
        clickListeners.push_back(group->onWidgetClicked.AddListener(
            [this](InvestigationController& investigation) { onWidgetClicked.Invoke(investigation); }));
        activeWidgets.emplace_back(group);
    }
    ToOrigin(widgetsContainer.Get());
    // Movement left over from an earlier swipe would otherwise carry the new groups away from the
    // top.
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
}

void InvestigationsMenuWidgetsContent::RefreshWidgets() {
    for (const Platform::Engine::Ref<InvestigationsGroupWidget>& group : activeWidgets)
        if (InvestigationsGroupWidget* shown = group.Get()) shown->RefreshWidgets();
}

void InvestigationsMenuWidgetsContent::TickInternal(float deltaTime) {
    for (const Platform::Engine::Ref<InvestigationsGroupWidget>& group : activeWidgets)
        if (InvestigationsGroupWidget* shown = group.Get()) shown->TickWidgets(deltaTime);
}

// Does nothing when the investigation has no square among the shown groups, for example because
// another type's tab is open.
void InvestigationsMenuWidgetsContent::PlayUnlockEffect(const InvestigationController& investigation) {
    for (const Platform::Engine::Ref<InvestigationsGroupWidget>& group : activeWidgets)
        if (InvestigationsGroupWidget* shown = group.Get())
            if (InvestigationSquareWidget* square = shown->FindWidget(investigation)) {
                square->PlayUnlockAnimation();
                return;
            }
}

// ---- The menu

void InvestigationsMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) tabs->Initialize();
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->Initialize();
}

// Takes the parts down in the reverse order of InitializeInternal, with the base menu last.
void InvestigationsMenu::DisposeInternal() {
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->Dispose();
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) tabs->Dispose();
    BrovanMenu::DisposeInternal();
}

// The tabs content listens to its button group itself, so it has to be subscribed here too before
// a selection can reach the menu. The callbacks read widgetsContent and listener when the event
// comes, so a controller set later is still told.
void InvestigationsMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    InvestigationsMenuTabsContent* tabs = tabsContent.Get();
    InvestigationsMenuWidgetsContent* groups = widgetsContent.Get();
    if (tabs) {
        tabs->SubscribeToEvents();
        tabListener = tabs->onTabSelected.AddListener([this](eInvestigationType type) {
            if (InvestigationsMenuWidgetsContent* shown = widgetsContent.Get())
                shown->ShowInvestigationsOfType(type, false);
        });
    }
    if (groups)
        clickListener = groups->onWidgetClicked.AddListener([this](InvestigationController& investigation) {
            if (listener) listener->OnInvestigationWidgetClicked(investigation);
        });
}

void InvestigationsMenu::UnSubscribeToEventsInternal() {
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get())
        groups->onWidgetClicked.RemoveListener(clickListener);
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) {
        tabs->onTabSelected.RemoveListener(tabListener);
        tabs->UnSubscribeToEvents();
    }
    tabListener = clickListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

void InvestigationsMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->Tick(deltaTime);
}

// Alerts may have changed while the menu was hidden, so they are brought up to date before it
// appears.
void InvestigationsMenu::PreShow() {
    BrovanMenu::PreShow();
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) tabs->RefreshAlerts();
}

// The groups come second on purpose: should the tab change itself start a fade, the instant call
// cancels it through StopFade and fills the groups at once.
void InvestigationsMenu::SelectInstantly(eInvestigationType type) {
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) tabs->SelectInstantly(type);
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->ShowInvestigationsOfType(type, true);
}

// Also runs on each currency refresh. It redraws the existing squares and alerts without
// rebuilding groups, so the scroll position is not reset.
void InvestigationsMenu::Refresh() {
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->RefreshWidgets();
    if (InvestigationsMenuTabsContent* tabs = tabsContent.Get()) tabs->RefreshAlerts();
}

void InvestigationsMenu::PlayUnlockEffect(const InvestigationController& investigation) {
    if (InvestigationsMenuWidgetsContent* groups = widgetsContent.Get()) groups->PlayUnlockEffect(investigation);
}

} // namespace Tamsel::Brovan::Game::UI
