/*
 * Turns the state of the person's current request into one of two events, once on each entry.
 */
#include "Game/People/Fsm/PeopleHasActiveRequest.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeopleHasActiveRequest::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void PeopleHasActiveRequest::OnEnter() {
    // A missing person or requests part counts as no active request, so noEvent is sent.
    SendEvent(Person && Person->Requests() && Person->Requests()->IsRequestActive() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
