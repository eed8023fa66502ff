#pragma once

#include "Game/People/Fsm/PeopleSlotChoiceAction.h"

namespace Tamsel::Brovan::Game::People {

// Walks to a slot of the zone `zoneId`.
class PeopleMoveToZoneSlot final : public PeopleZoneSlotAction<PeopleMoveToSlotBase> {};

} // namespace Tamsel::Brovan::Game::People
