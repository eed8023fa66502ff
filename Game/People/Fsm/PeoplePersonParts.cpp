/*
 * Gives the people actions null-tolerant access to a person's locked slot and own zone, and a
 * shared jump to a slot, so that callers need not test each part.
 */
#include "Game/People/Fsm/PeoplePersonParts.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"

namespace Tamsel::Brovan::Game::People {

Tamsel::Zones::SlotController* LockedSlot(const Brovan::People::BrovanPeopleController* person) {
    return person && person->Slot() ? person->Slot()->CurrentLockedSlot() : nullptr;
}

Tamsel::Zones::ZoneController* AssociatedZoneOf(const Brovan::People::BrovanPeopleController* person) {
    return person && person->AssociatedZone() ? person->AssociatedZone()->AssociatedZone() : nullptr;
}

bool TeleportToSlot(Brovan::People::BrovanPeopleController* person, const Tamsel::Zones::SlotController* slot) {
    // A missing slot and a slot without a view end in the same null, so one test below covers
    // both.
    const Tamsel::Zones::ISlotView* view = slot ? slot->View() : nullptr;
    if (!person || !view) return false;
    // A person without a navigation part is not moved, yet the result is still true.
    if (auto* navigation = person->Navigation()) navigation->Teleport(view->Position(), view->Rotation());
    return true;
}

} // namespace Tamsel::Brovan::Game::People
