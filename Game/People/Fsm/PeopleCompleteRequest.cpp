/*
 * Passes the completion to the person's requests part and finishes at once, even when there is no
 * person or part.
 */
#include "Game/People/Fsm/PeopleCompleteRequest.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleCompleteRequest::OnEnter() {
    if (Person && Person->Requests()) Person->Requests()->CompleteRequest();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
