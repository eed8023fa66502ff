#pragma once

#include "Game/People/Fsm/InternFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of an intern.
class InternGoToSubState : public PeopleGoToSubStateBase<eInternState> {};

} // namespace Tamsel::Brovan::Game::People
