#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"

namespace Tamsel::Brovan::People {

void PeopleSlotSubController::LockSlot(Tamsel::Zones::SlotController& slot) {
    // A person holds one slot: the one held before is let go, or nobody could ever take it again.
    if (CurrentLockedSlot() && CurrentLockedSlot() != &slot) FreeCurrentSlot();
    currentLockedSlot = Platform::Watched<Tamsel::Zones::SlotController>(&slot);
    slot.Associate(person.Id());
}

void PeopleSlotSubController::FreeCurrentSlot() {
    Tamsel::Zones::SlotController* slot = CurrentLockedSlot();
    currentLockedSlot.Reset();
    if (slot && slot->PersonId() == person.Id()) slot->Free();
}

void PeopleSlotSubController::TryFreeSlot(Tamsel::Zones::SlotController& slot) {
    if (CurrentLockedSlot() == &slot) currentLockedSlot.Reset();
    if (slot.PersonId() == person.Id()) slot.Free();
}

} // namespace Tamsel::Brovan::People
