/*
 * Has the worker return its documents on entry and finishes in the same call.
 */
#include "Game/Employees/Fsm/DeliveryReturnDocumentsToStorages.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliveryReturnDocumentsToStorages::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) worker->ReturnDocumentsToStorages();
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
