#pragma once

#include "packages/zones/Runtime/Fsm/ZoneFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// A zone action on one slot, named by its zone id and index.
class ZoneSlotFsmAction : public ZoneFsmBaseAction {
public:
    // Binds `zoneId` and `slotId`.
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

    Platform::Fsm::MachineString zoneId;
    Platform::Fsm::MachineInt slotId;

protected:
    SlotController* TargetSlot() const { return FindSlot(zoneId.Value(), slotId.Value()); }
    // Runs the work on the slot, or logs "Unable to <what> slot ..." without one; then finishes.
    template <class F>
    void WithSlot(const char* what, F&& work) {
        if (SlotController* slot = TargetSlot())
            work(*slot);
        else
            LogNoSlot(what, slotId.Value(), zoneId.Value());
        Finish();
    }
};

} // namespace Tamsel::Zones
