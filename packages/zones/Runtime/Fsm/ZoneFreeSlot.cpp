/*
 * Frees the target slot on entry, through the slot lookup it inherits.
 */
#include "packages/zones/Runtime/Fsm/ZoneFreeSlot.h"

#include "packages/zones/Runtime/Primary/SlotController.h"

namespace Tamsel::Zones {

void ZoneFreeSlot::OnEnter() {
    WithSlot("free", [](SlotController& slot) { slot.Free(); });
}

} // namespace Tamsel::Zones
