#pragma once

#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of the client of a special case.
class SpecialClientGoToSubState : public PeopleGoToSubStateBase<eSpecialClientState> {};

} // namespace Tamsel::Brovan::Game::People
