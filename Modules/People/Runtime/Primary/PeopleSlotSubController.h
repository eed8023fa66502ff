#pragma once

namespace Tamsel::Zones {
class SlotController;
}

namespace Tamsel::Brovan::People {

class BrovanPeopleController;

// The slot a person holds. Locking another does not free the one held: the machines free it first.
class PeopleSlotSubController {
public:
    explicit PeopleSlotSubController(BrovanPeopleController& person) : person(person) {}

    Tamsel::Zones::SlotController* CurrentLockedSlot() const { return currentLockedSlot; }
    // Remembers the slot and associates it with the person.
    void LockSlot(Tamsel::Zones::SlotController& slot);
    // Frees the remembered slot and forgets it.
    void FreeCurrentSlot();
    // Forgets the slot when it is the remembered one; frees it when it is associated with this person.
    void TryFreeSlot(Tamsel::Zones::SlotController& slot);
    // Forgets the slot without touching it (its zone is going).
    void Release() { currentLockedSlot = nullptr; }

private:
    BrovanPeopleController& person;
    Tamsel::Zones::SlotController* currentLockedSlot = nullptr;
};

} // namespace Tamsel::Brovan::People
