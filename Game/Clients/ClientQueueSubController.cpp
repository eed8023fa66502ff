/*
 * Passes what a queue tells a client on to the client's state machine as events. Machine and
 * navigation are borrowed and either may be null, in which case its part is skipped.
 */
#include "Game/Clients/ClientQueueSubController.h"

#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"

namespace Tamsel::Brovan::Game::Clients {

using Brovan::People::PeopleQueueSubController;

void ClientQueueSubController::OnAssignQueuePosition(const glm::vec3& worldPoint) {
    // The walk is ordered before the event goes out, so the new target is already given when the
    // machine hears of the place.
    if (navigation) navigation->MoveTo(worldPoint);
    Send(PeopleQueueSubController::QUEUE_POSITION);
}

void ClientQueueSubController::OnFinishQueue() { Send(PeopleQueueSubController::QUEUE_FINISH); }
void ClientQueueSubController::OnCloseQueue() { Send(PeopleQueueSubController::QUEUE_CLOSE); }
void ClientQueueSubController::OnQueueWaitTimeOut() { Send(PeopleQueueSubController::QUEUE_TIMEOUT); }

// Deletes nothing; later queue calls simply have no effect.
void ClientQueueSubController::Dispose() {
    fsm = nullptr;
    navigation = nullptr;
}

void ClientQueueSubController::Send(std::string_view eventName) const {
    if (fsm) fsm->SendEvent(eventName);
}

} // namespace Tamsel::Brovan::Game::Clients
