/*
 * Adds up frame time from entry onwards and finishes once the total reaches the wanted seconds.
 */
#include "Platform/Fsm/WaitAction.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Platform::Fsm {

void WaitAction::Bind(ActionParameters& parameters) {
    parameters.Bind("seconds", seconds);
    parameters.Authored("realTime", realTime, false);
    parameters.Bind("event", event);
}

void WaitAction::OnEnter() {
    // Cleared on each entry, so time counted during an earlier stay does not shorten this wait.
    elapsed = 0.0f;
    if (seconds.Value() <= 0.0f) Done();
}

void WaitAction::OnUpdate() {
    elapsed += realTime ? UnscaledDeltaTime() : DeltaTime();
    if (elapsed >= seconds.Value()) Done();
}

void WaitAction::Done() {
    SendEvent(event);
    Finish();
}

} // namespace Platform::Fsm
