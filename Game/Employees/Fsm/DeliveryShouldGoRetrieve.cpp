/*
 * Answers yes when the delivery worker reports a storage to go to and no otherwise, including when
 * Delivery() gives no worker.
 */
#include "Game/Employees/Fsm/DeliveryShouldGoRetrieve.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryShouldGoRetrieve::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("yes", yes);
    parameters.Bind("no", no);
}

void DeliveryShouldGoRetrieve::OnEnter() {
    IDeliveryWorker* worker = Delivery();
    SendEvent(worker && worker->GetStorageToGo() ? yes : no);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
