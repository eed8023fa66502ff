#pragma once

#include "Game/People/Fsm/LawyerFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a lawyer.
class LawyerGoToSubState : public PeopleGoToSubStateBase<eLawyerState> {};

} // namespace Tamsel::Brovan::Game::People
