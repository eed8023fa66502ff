/*
 * Branches a machine on a bool at the moment of entry: one event is sent, then the action finishes
 * in the same call.
 */
#include "Game/People/Fsm/CheckFsmBool.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void CheckFsmBool::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("variable", variable);
    parameters.Bind("trueEvent", trueEvent);
    parameters.Bind("falseEvent", falseEvent);
}

void CheckFsmBool::OnEnter() {
    SendEvent(variable.Value() ? trueEvent : falseEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
