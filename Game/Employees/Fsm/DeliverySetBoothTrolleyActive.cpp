/*
 * Passes a bound flag to the worker's booth trolley and finishes. The flag is read on entry, and
 * only for a delivery worker.
 */
#include "Game/Employees/Fsm/DeliverySetBoothTrolleyActive.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void DeliverySetBoothTrolleyActive::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("active", active);
}

void DeliverySetBoothTrolleyActive::OnEnter() {
    if (IDeliveryWorker* worker = Delivery()) worker->SetDeliveryBoothTrolleyActive(active.Value());
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees
