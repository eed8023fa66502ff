#pragma once

#include "Game/People/Fsm/PeopleRequestedSlotAction.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleMoveRequest.h"

namespace Tamsel::Brovan::Game::People {

// Walks to the slot of the person's current move request.
class PeopleMoveToRequestedSlot final
    : public PeopleRequestedSlotAction<PeopleMoveToSlotBase, Brovan::People::PeopleMoveRequest> {};

} // namespace Tamsel::Brovan::Game::People
