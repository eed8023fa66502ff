#pragma once

#include "Game/Employees/Ports/IDeliveryWorker.h"
#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Employees {

// The base of the delivery worker's actions: the person seen as a delivery worker.
class DeliveryFsmBaseAction : public Game::People::BrovanPeopleFsmBaseAction {
public:
    // None when the person is no delivery worker; the actions then only finish.
    IDeliveryWorker* Delivery() const;
};

} // namespace Tamsel::Brovan::Game::Employees
