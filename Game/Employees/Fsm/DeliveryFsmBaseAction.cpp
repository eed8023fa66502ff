/*
 * Finds the delivery interface by a run-time cast; a null person gives null too.
 */
#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"

namespace Tamsel::Brovan::Game::Employees {

IDeliveryWorker* DeliveryFsmBaseAction::Delivery() const { return dynamic_cast<IDeliveryWorker*>(Person); }

} // namespace Tamsel::Brovan::Game::Employees
