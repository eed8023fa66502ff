/*
 * Sends yesEvent when the lawyer's office has a current client and noEvent when it has none or
 * there is no office, then finishes.
 */
#include "Game/Employees/Fsm/LawyerHasAssignedCase.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void LawyerHasAssignedCase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void LawyerHasAssignedCase::OnEnter() {
    SendEvent(GetAssociatedClient() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
