/*
 * Clears the slot's person-in-slot flag through the shared helper, which also logs a missing slot.
 */
#include "packages/zones/Runtime/Fsm/ZoneLeaveSlot.h"

#include "packages/zones/Runtime/Primary/SlotController.h"

namespace Tamsel::Zones {

void ZoneLeaveSlot::OnEnter() {
    WithSlot("leave", [](SlotController& slot) { slot.OnPersonLeavesSlot(); });
}

} // namespace Tamsel::Zones
