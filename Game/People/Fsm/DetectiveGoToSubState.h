#pragma once

#include "Game/People/Fsm/DetectiveFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a detective.
class DetectiveGoToSubState : public PeopleGoToSubStateBase<eDetectiveState> {};

} // namespace Tamsel::Brovan::Game::People
