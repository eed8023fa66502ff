/*
 * Has the worker clear its associated storage on entry and finishes in the same call.
 */
#include "Game/Employees/Fsm/DeliveryClearAssociatedStorage.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryClearAssociatedStorage::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) worker->ClearAssociatedStorage();
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
