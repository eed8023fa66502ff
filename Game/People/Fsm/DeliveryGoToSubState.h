#pragma once

#include "Game/People/Fsm/DeliveryFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a delivery worker.
class DeliveryGoToSubState : public PeopleGoToSubStateBase<eDeliveryState> {};

} // namespace Tamsel::Brovan::Game::People
