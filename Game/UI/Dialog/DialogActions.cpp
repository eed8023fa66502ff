/*
 * Actions that let a dialog machine show lines, report steps and branch on a bool. Bind ties their
 * fields to named parameters, Inject looks up the dialog service, and OnEnter does the work and
 * finishes within the same call.
 */
#include "Game/UI/Dialog/DialogActions.h"

#include "Game/UI/Dialog/IDialogService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::UI::Dialog {

void DialogFsmBaseAction::Inject(Platform::DI::DiContainer& container) {
    Action::Inject(container);
    // May be null; the actions check it before each use.
    dialogs = container.TryResolve<IDialogService>();
}

void DialogSay::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("speaker", speaker);
    parameters.Bind("text", text);
}

void DialogSay::OnEnter() {
    if (Dialogs() && !text.Value().empty()) Dialogs()->ShowLine(speaker.Value(), text.Value());
    // Finishes even when no line was shown, so an empty text does not hold up the machine.
    Finish();
}

void DialogStepReached::OnEnter() {
    // Finishes first, because the listener told by StepReached may end the dialog and disable this
    // machine.
    Finish();
    if (Dialogs()) Dialogs()->StepReached();
}

void DialogBoolTest::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("value", value);
    parameters.Bind("trueEvent", trueEvent);
    parameters.Bind("falseEvent", falseEvent);
}

void DialogBoolTest::OnEnter() {
    SendEvent(value.Value() ? trueEvent : falseEvent);
    Finish();
}

void RegisterDialogActions() {
    using Platform::Fsm::ActionRegistry;
    ActionRegistry::Register<DialogSay>("DialogSay");
    ActionRegistry::Register<DialogStepReached>("DialogStepReached");
    ActionRegistry::Register<DialogBoolTest>("DialogBoolTest");
}

} // namespace Tamsel::Brovan::Game::UI::Dialog
