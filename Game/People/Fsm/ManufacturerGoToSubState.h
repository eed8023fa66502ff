#pragma once

#include "Game/People/Fsm/ManufacturerFsm.h"
#include "Game/People/Fsm/PeopleGoToSubStateBase.h"

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of a paralegal who makes documents.
class ManufacturerGoToSubState : public PeopleGoToSubStateBase<eManufacturerState> {};

} // namespace Tamsel::Brovan::Game::People
