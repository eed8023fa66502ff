#pragma once

#include "Game/People/Fsm/ManagerFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a manager.
class ManagerGoToSubState : public PeopleGoToSubStateBase<eManagerState> {};

} // namespace Tamsel::Brovan::Game::People
