/*
 * Sets the slot's person-in-slot flag, one of the conditions for starting to use it.
 */
#include "packages/zones/Runtime/Fsm/ZoneReachSlot.h"

#include "packages/zones/Runtime/Primary/SlotController.h"

namespace Tamsel::Zones {

void ZoneReachSlot::OnEnter() {
    WithSlot("reach", [](SlotController& slot) { slot.OnPersonReachesSlot(); });
}

} // namespace Tamsel::Zones
