/*
 * Starts the worker's hand-over and finishes at once, without waiting for it to end.
 */
#include "Game/Employees/Fsm/DeliveryGiveDocumentsToOffice.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryGiveDocumentsToOffice::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) worker->StartAnimationGiveDocumentsToOffice();
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
