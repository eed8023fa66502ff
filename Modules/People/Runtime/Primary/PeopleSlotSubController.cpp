#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/zones/Runtime/Primary/SlotController.h"

namespace Tamsel::Brovan::People {

void PeopleSlotSubController::LockSlot(Tamsel::Zones::SlotController& slot) {
    // A person holds one slot: the one held before is let go, or nobody could ever take it again.
    if (currentLockedSlot && currentLockedSlot != &slot) FreeCurrentSlot();
    currentLockedSlot = &slot;
    slot.Associate(person.Id());
}

void PeopleSlotSubController::FreeCurrentSlot() {
    Tamsel::Zones::SlotController* slot = currentLockedSlot;
    currentLockedSlot = nullptr;
    if (slot) slot->Free();
}

void PeopleSlotSubController::TryFreeSlot(Tamsel::Zones::SlotController& slot) {
    if (currentLockedSlot == &slot) currentLockedSlot = nullptr;
    if (slot.PersonId() == person.Id()) slot.Free();
}

} // namespace Tamsel::Brovan::People
