#pragma once

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Common/Watched.h"

namespace Tamsel::Brovan::People {

class BrovanPeopleController;

// The slot a person holds. Locking another does not free the one held: the machines free it first. The slot is
// held weakly: it goes when its zone's view lists fewer slots, and the person then holds none.
class PeopleSlotSubController {
public:
    explicit PeopleSlotSubController(BrovanPeopleController& person) : person(person) {}

    Tamsel::Zones::SlotController* CurrentLockedSlot() const { return currentLockedSlot.Get(); }
    // Remembers the slot and associates it with the person.
    void LockSlot(Tamsel::Zones::SlotController& slot);
    // Forgets the remembered slot, and frees it while it is still this person's (the zone may have given it up).
    void FreeCurrentSlot();
    // Forgets the slot when it is the remembered one; frees it when it is associated with this person.
    void TryFreeSlot(Tamsel::Zones::SlotController& slot);
    // Forgets the slot without touching it (its zone is going).
    void Release() { currentLockedSlot.Reset(); }

private:
    BrovanPeopleController& person;
    Platform::Watched<Tamsel::Zones::SlotController> currentLockedSlot;
};

} // namespace Tamsel::Brovan::People
