/*
 * Runs the screen on which the player answers the prosecutor with a clue or passes. SetData fills
 * the grid and the speech bubble, the tick keeps the use button in step with the grid's selection,
 * and a click is handed to the listener, which decides what the answer does. The menu neither
 * marks clues as used nor hides itself on a click. The trial header is hidden on the way to the
 * shop and shown whenever this menu gains focus.
 */
#include "Game/UI/Trial/TrialArgumentMenu.h"

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Trial/ITrialMenusEventsListeners.h"
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"
#include "Platform/Localization/Localization.h"

#include <span>

namespace Tamsel::Brovan::Game::UI {

using Brovan::Cases::CaseElementModel;

void TrialArgumentMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    // The shop is looked up when opened: its controller may be bound after this menu is injected.
    container = &c;
}

// Collects the investigated clues in the filter's order, then shuffles them with a generator
// seeded by the row's summary count. The order therefore depends on that count and on the list:
// the same clues come out the same way, but one more investigated clue can move the others. The
// model's StaticModel must be set.
std::vector<std::shared_ptr<CaseElementModel>> TrialArgumentMenu::OfferedClues(const Brovan::Cases::CaseModel& model) {
    std::vector<std::shared_ptr<CaseElementModel>> clues;
    for (const std::shared_ptr<CaseElementModel>& clue : model.FilterLawyer.GetCaseElements())
        if (clue && clue->IsInvestigated()) clues.push_back(clue);
    Platform::Engine::Random order(static_cast<std::uint64_t>(model.StaticModel->summaryCount));
    order.Shuffle(std::span<std::shared_ptr<CaseElementModel>>(clues));
    return clues;
}

// Can be called for turn after turn, so it sets the witness and prosecutor bubbles each time.
// Without a model the grid is emptied and the portrait keeps its last picture.
void TrialArgumentMenu::SetData(Brovan::Cases::CaseController& trialCase,
                                const std::shared_ptr<CaseElementModel>& argumentClue) {
    const Brovan::Cases::CaseModel* model = trialCase.Model();
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get())
        grid->SetData(model ? OfferedClues(*model) : std::vector<std::shared_ptr<CaseElementModel>>{}, AnimationId());
    if (TrialDialogueWidget* witness = witnessDialogue.Get()) witness->gameObject().SetActive(false);
    TrialDialogueWidget* prosecutor = lawyerDialogue.Get();
    if (!prosecutor) return;
    prosecutor->gameObject().SetActive(true);
    if (model)
        prosecutor->SetPortrait(
            Platform::FillPlaceholders(PROSECUTOR_ICON, {std::to_string(model->StaticModel->prosecutorVisualId)}));
    // A null clue means that the prosecutor passes.
    prosecutor->SetText(argumentClue ? argumentClue->ProsecutorDescription()
                                     : Platform::Localization::Localization::GetText(PROSECUTOR_PASS_KEY, SHEET));
}

void TrialArgumentMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get()) {
        // The grid gets its animation id before it is initialized, the same id that SetData passes
        // along with the clues.
        grid->SetAnimationsId(AnimationId());
        grid->Initialize();
    }
    if (Core::UI::ButtonBase* button = useButton.Get()) button->Initialize();
    if (Core::UI::ButtonBase* button = shopButton.Get()) button->Initialize();
}

// Undoes InitializeInternal in reverse, with the base menu last.
void TrialArgumentMenu::DisposeInternal() {
    if (Core::UI::ButtonBase* button = shopButton.Get()) button->Dispose();
    if (Core::UI::ButtonBase* button = useButton.Get()) button->Dispose();
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get()) grid->Dispose();
    BrovanMenu::DisposeInternal();
}

void TrialArgumentMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get()) grid->SubscribeToEvents();
    // The returned id is kept because RemoveListener needs it to take off this handler alone.
    if (Core::UI::ButtonBase* button = useButton.Get())
        useListener = button->onClick.AddListener([this] { OnUseButtonClicked(); });
    if (Core::UI::ButtonBase* button = shopButton.Get())
        shopListener = button->onClick.AddListener([this] { OnShopButtonClicked(); });
}

void TrialArgumentMenu::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = shopButton.Get()) button->onClick.RemoveListener(shopListener);
    if (Core::UI::ButtonBase* button = useButton.Get()) button->onClick.RemoveListener(useListener);
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get()) grid->UnSubscribeToEvents();
    // Zero, as before the first subscription, so that no old id is left to be removed a second
    // time.
    useListener = shopListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

// Polls the selection instead of listening for it, so the button also turns off when the selected
// clue gets used. SetInteractable is called only on a change, not in every frame.
void TrialArgumentMenu::TickInternal(float) {
    Core::UI::ButtonBase* button = useButton.Get();
    const TrialCaseElementsGridWidget* grid = elementsGridWidget.Get();
    if (!button || !grid) return;
    const std::shared_ptr<CaseElementModel> selected = grid->SelectedCaseElement();
    const bool usable = selected && selected->IsUsable();
    if (button->Interactable() != usable) button->SetInteractable(usable);
}

void TrialArgumentMenu::OnUseButtonClicked() {
    const TrialCaseElementsGridWidget* grid = elementsGridWidget.Get();
    const std::shared_ptr<CaseElementModel> selected = grid ? grid->SelectedCaseElement() : nullptr;
    // Checks again what the tick checked, as the selection or the clue may have changed since the
    // button was last updated.
    if (_listener && selected && selected->IsUsable()) _listener->UseCaseElement(selected);
}

void TrialArgumentMenu::OnShopButtonClicked() {
    // Only hidden here; GainFocusInternal brings the header back once the shop has closed and this
    // menu has the focus again.
    if (UI::TrialProgressHeader* header = _uISystem ? _uISystem->GetTrialProgressHeader() : nullptr) header->Hide();
    // Without a bound shop the click opens nothing.
    if (auto* shop = container ? container->TryResolve<IShopMenuController>() : nullptr)
        shop->Show(eFocusTarget::NO_ADS);
}

void TrialArgumentMenu::GainFocusInternal() {
    BrovanMenu::GainFocusInternal();
    if (UI::TrialProgressHeader* header = _uISystem ? _uISystem->GetTrialProgressHeader() : nullptr) header->Show();
}

// Replaces the base menu's handling: closing is an answer here, so the listener is told of a pass
// and the hiding is left to it.
void TrialArgumentMenu::OnCloseButtonClicked() {
    if (_listener) _listener->Pass();
}

void TrialArgumentMenu::PostHide() {
    BrovanMenu::PostHide();
    // The clue buttons are removed only now, so that they stay in view while the menu fades out.
    if (TrialCaseElementsGridWidget* grid = elementsGridWidget.Get()) grid->DespawnWidgets();
}

} // namespace Tamsel::Brovan::Game::UI
