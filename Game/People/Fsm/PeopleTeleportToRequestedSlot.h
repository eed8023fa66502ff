#pragma once

#include "Game/People/Fsm/PeopleRequestedSlotAction.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleTeleportRequest.h"

namespace Tamsel::Brovan::Game::People {

// Jumps to the slot of the person's current teleport request.
class PeopleTeleportToRequestedSlot final
    : public PeopleRequestedSlotAction<PeopleTeleportToSlotBase, Brovan::People::PeopleTeleportRequest> {};

} // namespace Tamsel::Brovan::Game::People
