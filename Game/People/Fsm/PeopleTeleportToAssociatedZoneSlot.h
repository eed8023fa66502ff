#pragma once

#include "Game/People/Fsm/PeopleSlotChoiceAction.h"

namespace Tamsel::Brovan::Game::People {

// Jumps to a slot of the person's own zone.
class PeopleTeleportToAssociatedZoneSlot final : public PeopleAssociatedZoneSlotAction<PeopleTeleportToSlotBase> {};

} // namespace Tamsel::Brovan::Game::People
