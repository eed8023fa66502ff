/*
 * Branches the machine on whether the worker has stored documents, then finishes. A person who is
 * no delivery worker counts as having none, so noEvent is sent.
 */
#include "Game/Employees/Fsm/DeliveryHasStoredElements.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryHasStoredElements::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void DeliveryHasStoredElements::OnEnter() {
    IDeliveryWorker* worker = Delivery();
    SendEvent(worker && worker->HasStoredDocuments() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
