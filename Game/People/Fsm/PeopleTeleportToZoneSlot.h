#pragma once

#include "Game/People/Fsm/PeopleSlotChoiceAction.h"

namespace Tamsel::Brovan::Game::People {

// Jumps to a slot of the zone `zoneId`.
class PeopleTeleportToZoneSlot final : public PeopleZoneSlotAction<PeopleTeleportToSlotBase> {};

} // namespace Tamsel::Brovan::Game::People
