#pragma once

namespace Tamsel::Zones {
class SlotController;
class ZoneController;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}

namespace Tamsel::Brovan::Game::People {

// What the actions read of a person, each null when the person (or the part) is missing.
Tamsel::Zones::SlotController* LockedSlot(const Brovan::People::BrovanPeopleController* person);
Tamsel::Zones::ZoneController* AssociatedZoneOf(const Brovan::People::BrovanPeopleController* person);
// Jumps the person to the slot's view; false without a person, a slot or its view.
bool TeleportToSlot(Brovan::People::BrovanPeopleController* person, const Tamsel::Zones::SlotController* slot);

} // namespace Tamsel::Brovan::Game::People
