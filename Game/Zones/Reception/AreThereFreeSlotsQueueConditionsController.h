#pragma once

#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"

#include <vector>

namespace Tamsel::Zones {
class SlotController;
class ZoneController;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::Game::Zones {

// A line that lets its first element go while a slot of one type is free in its owner zone or any zone below
// it: the owner's own slots first, then each child's subtree in the children's order.
class AreThereFreeSlotsQueueConditionsController : public Brovan::Zones::IZoneQueueConditionsController {
public:
    AreThereFreeSlotsQueueConditionsController(const Tamsel::Zones::ZoneController& owner,
                                               Brovan::Zones::eSlotType type)
        : owner(owner), type(type) {}

    bool ShouldDequeue() const override { return !GetFreeSlots().empty(); }
    std::vector<Tamsel::Zones::SlotController*> GetFreeSlots() const { return GetFreeSlots(type); }
    std::vector<Tamsel::Zones::SlotController*> GetFreeSlots(Brovan::Zones::eSlotType slotType) const;

private:
    const Tamsel::Zones::ZoneController& owner;
    Brovan::Zones::eSlotType type;
};

} // namespace Tamsel::Brovan::Game::Zones
