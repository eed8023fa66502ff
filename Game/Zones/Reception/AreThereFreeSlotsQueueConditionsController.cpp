/*
 * Walks the owner zone's tree depth first and gathers the free slots of one type into a single
 * list. The search runs anew at each call, so the result follows the slots' state at that moment,
 * and the line may move exactly when the list is not empty.
 */
#include "Game/Zones/Reception/AreThereFreeSlotsQueueConditionsController.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"

namespace Tamsel::Brovan::Game::Zones {

namespace {

// Appends to the caller's list and never clears it, which lets the whole recursion share one list
// and keeps a parent's slots ahead of its children's.
void CollectFreeSlots(const Tamsel::Zones::ZoneController& zone, std::int32_t type,
                      std::vector<Tamsel::Zones::SlotController*>& found) {
    if (zone.HasSlots())
        for (Tamsel::Zones::SlotController* slot : zone.Slots().FindSlots(
                 [type](const Tamsel::Zones::SlotController& s) { return s.Type() == type && s.IsFree(); }))
            found.push_back(slot);
    // Slots and hierarchy are tested apart because a zone may have either without the other; a
    // zone without children ends the descent.
    if (zone.HasHierarchy())
        for (const Tamsel::Zones::ZoneController* child : zone.Hierarchy().Children())
            CollectFreeSlots(*child, type, found);
}

} // namespace

std::vector<Tamsel::Zones::SlotController*> AreThereFreeSlotsQueueConditionsController::GetFreeSlots(
    Brovan::Zones::eSlotType slotType) const {
    std::vector<Tamsel::Zones::SlotController*> found;
    CollectFreeSlots(owner, static_cast<std::int32_t>(slotType), found);
    return found;
}

} // namespace Tamsel::Brovan::Game::Zones
