#pragma once

#include "Game/People/Fsm/PeopleSlotChoiceAction.h"

namespace Tamsel::Brovan::Game::People {

// Walks to a slot of the person's own zone.
class PeopleMoveToAssociatedZoneSlot final : public PeopleAssociatedZoneSlotAction<PeopleMoveToSlotBase> {};

} // namespace Tamsel::Brovan::Game::People
