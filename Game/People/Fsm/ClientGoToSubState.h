#pragma once

#include "Game/People/Fsm/ClientFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a client.
class ClientGoToSubState : public PeopleGoToSubStateBase<eClientState> {};

} // namespace Tamsel::Brovan::Game::People
