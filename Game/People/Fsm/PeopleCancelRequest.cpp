/*
 * Passes the cancellation to the person's requests part and finishes at once, even when there is
 * no person or part.
 */
#include "Game/People/Fsm/PeopleCancelRequest.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"

namespace Tamsel::Brovan::Game::People {

void PeopleCancelRequest::OnEnter() {
    if (Person && Person->Requests()) Person->Requests()->CancelRequest();
    Finish();
}

} // namespace Tamsel::Brovan::Game::People
