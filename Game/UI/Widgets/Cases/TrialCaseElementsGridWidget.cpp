/*
 * Builds a grid of pooled clue buttons and keeps at most one of them as the current selection.
 * InitializeInternal makes the pool, SetData spawns and fills a button per clue, and a click goes
 * through OnCaseElementClick, which moves the selection, updates the description and evidence, and
 * then tells the gameplay listener. DespawnWidgets undoes SetData and has to run before the next
 * one, since SetData adds to the lists without emptying them.
 */
#include "Game/UI/Widgets/Cases/TrialCaseElementsGridWidget.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

using Brovan::Cases::CaseElementModel;

std::shared_ptr<CaseElementModel> TrialCaseElementWidget::InvestigatedEvidence(const CaseElementModel& clue) {
    return clue.Evidence && clue.Evidence->IsInvestigated() ? clue.Evidence : nullptr;
}

// The copied references still name the source's images, so each one's place under the source
// object is remembered for FindCopiedImages to resolve later. The clue and the selected flag
// aren't carried over.
TrialCaseElementWidget::TrialCaseElementWidget(const TrialCaseElementWidget& other)
    : ClonableComponent(other), icon(other.icon), associatedEvidence(other.associatedEvidence),
      evidenceIcon(other.evidenceIcon) {
    iconInCopy.Remember(other.gameObject(), other.icon);
    associatedEvidenceInCopy.Remember(other.gameObject(), other.associatedEvidence);
    evidenceIconInCopy.Remember(other.gameObject(), other.evidenceIcon);
}

void TrialCaseElementWidget::FindCopiedImages() {
    iconInCopy.Apply(gameObject(), icon);
    associatedEvidenceInCopy.Apply(gameObject(), associatedEvidence);
    evidenceIconInCopy.Apply(gameObject(), evidenceIcon);
}

bool TrialCaseElementWidget::Usable() const { return clue && clue->IsUsable(); }

void TrialCaseElementWidget::SetData(std::shared_ptr<CaseElementModel> shown,
                                     Core::Game::AssetsProviders::IAssetProvider* assets) {
    // This comes before the images are touched; otherwise a copy could draw on the images of the
    // button it was copied from.
    FindCopiedImages();
    clue = std::move(shown);
    // A null clue leaves the name, images and interactable state as they were.
    if (!clue) return;
    gameObject().SetName(NAME_PREFIX + clue->Id());
    ShowSprite(icon.Get(), clue->staticModel->ClueIcon, assets);
    const std::shared_ptr<CaseElementModel> evidence = InvestigatedEvidence(*clue);
    if (Platform::UI::Image* tie = associatedEvidence.Get()) tie->gameObject().SetActive(evidence != nullptr);
    if (evidence) ShowSprite(evidenceIcon.Get(), evidence->staticModel->ClueIcon, assets);
    if (auto* group = GetComponent<Platform::UI::CanvasGroup>()) group->alpha = Usable() ? 1.0f : USED_ALPHA;
    // Pooled buttons are reused, so a selection from an earlier clue is dropped here.
    selected = false;
    SetInteractable(Usable());
}

void TrialCaseElementWidget::Select() {
    selected = true;
    SetInteractable(false);
}

void TrialCaseElementWidget::Deselect() {
    selected = false;
    // A used clue stays untappable after losing the selection, because Usable is asked again.
    SetInteractable(Usable());
}

void TrialCaseElementWidget::DisposeInternal() {
    // Deselect goes before the reset because Usable reads the clue and answers false without one.
    Deselect();
    clue.reset();
}

void TrialCaseElementsGridWidget::Inject(Platform::DI::DiContainer& c) {
    // The hub is looked up at the first click: it cannot always be built while the scene is injected.
    injector = &c;
    assets = c.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
}

void TrialCaseElementsGridWidget::InitializeInternal() {
    TrialCaseElementWidget* shape = widgetTemplate.Get();
    Platform::Engine::SceneObject* parent = container.Get();
    // An existing pool is kept, so a repeated call doesn't build a second one over buttons in use.
    if (!shape || !parent || pool) return;
    shape->gameObject().SetActive(false);
    pool =
        std::make_unique<Frameworks::Pools::InternalPool<TrialCaseElementWidget>>(*shape, *parent, POOL_SIZE, injector);
}

void TrialCaseElementsGridWidget::DisposeInternal() {
    // The buttons go back while the pool still exists; the reset afterwards lets
    // InitializeInternal build a new pool.
    DespawnWidgets();
    if (pool) pool->Dispose();
    pool.reset();
}

void TrialCaseElementsGridWidget::SetData(const std::vector<std::shared_ptr<CaseElementModel>>& clues,
                                          const std::string& shownContext) {
    context = shownContext;
    DeselectCurrentWidget();
    for (const std::shared_ptr<CaseElementModel>& clue : clues) {
        // Without a pool, or for a null clue, no button is made, but the rest of the grid is still
        // reset below.
        TrialCaseElementWidget* widget = pool && clue ? pool->Spawn() : nullptr;
        if (!widget) continue;
        widget->Initialize();
        widget->SetData(clue, assets);
        // The listener holds a reference it checks at click time rather than a raw pointer, so a
        // button that is gone is ignored. Its id is stored at the same index as the button, which
        // DespawnWidgets relies on.
        const Platform::Engine::Ref<TrialCaseElementWidget> clicked(widget);
        clickListeners.push_back(widget->onClick.AddListener([this, clicked] {
            if (TrialCaseElementWidget* button = clicked.Get()) OnCaseElementClick(*button);
        }));
        widgets.push_back(clicked);
    }
    if (Platform::Engine::SceneObject* tab = evidenceTab.Get()) tab->SetActive(false);
    if (Platform::UI::Text* description = caseElementDescription.Get())
        description->text = Platform::Localization::Localization::GetText(SELECT_ELEMENT_KEY, SHEET);
}

void TrialCaseElementsGridWidget::DespawnWidgets() {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        TrialCaseElementWidget* widget = widgets[i].Get();
        if (!widget) continue;
        widget->Dispose();
        // The listener must come off before the button returns to the pool, or its next use would
        // answer one click twice.
        widget->onClick.RemoveListener(clickListeners[i]);
        if (pool) pool->Despawn(widget);
    }
    widgets.clear();
    clickListeners.clear();
    DeselectCurrentWidget();
}

std::shared_ptr<CaseElementModel> TrialCaseElementsGridWidget::SelectedCaseElement() const {
    const TrialCaseElementWidget* widget = selectedWidget.Get();
    return widget ? widget->Clue() : nullptr;
}

void TrialCaseElementsGridWidget::OnCaseElementClick(TrialCaseElementWidget& widget) {
    widget.Select();
    OnCaseElementSelected(widget);
    // The old selection is released only if it is another button; deselecting the clicked one
    // would undo the Select above and make it tappable again.
    if (selectedWidget.Get() != &widget) DeselectCurrentWidget();
    selectedWidget = Platform::Engine::Ref<TrialCaseElementWidget>(&widget);
    if (!gameplayEvents && injector) gameplayEvents = injector->TryResolve<Events::IGameplayEventsListener>();
    // The listener is told last, so SelectedCaseElement already returns the clicked clue when it
    // runs.
    if (gameplayEvents && widget.Clue()) gameplayEvents->OnCaseElementButtonClick(widget.Clue()->Id());
}

void TrialCaseElementsGridWidget::OnCaseElementSelected(const TrialCaseElementWidget& widget) {
    const std::shared_ptr<CaseElementModel>& clue = widget.Clue();
    if (!clue) return;
    if (Platform::UI::Text* description = caseElementDescription.Get()) description->text = clue->Description();
    const std::shared_ptr<CaseElementModel> evidence = TrialCaseElementWidget::InvestigatedEvidence(*clue);
    if (Platform::Engine::SceneObject* tab = evidenceTab.Get()) tab->SetActive(evidence != nullptr);
    if (evidence) ShowSprite(evidenceIcon.Get(), evidence->staticModel->ClueIcon, assets);
}

void TrialCaseElementsGridWidget::DeselectCurrentWidget() {
    if (TrialCaseElementWidget* widget = selectedWidget.Get()) widget->Deselect();
    selectedWidget = {};
}

} // namespace Tamsel::Brovan::Game::UI
