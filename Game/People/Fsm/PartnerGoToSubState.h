#pragma once

#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a partner.
class PartnerGoToSubState : public PeopleGoToSubStateBase<ePartnerState> {};

} // namespace Tamsel::Brovan::Game::People
