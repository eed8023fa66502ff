/*
 * Stores the id of the slot that the target slot depends on, and tells the graph whether there is
 * one.
 */
#include "packages/zones/Runtime/Fsm/ZoneGetLinkedSlotId.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneGetLinkedSlotId::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Output("storeLinkedSlotId", storeLinkedSlotId);
    parameters.Bind("onLinkedSlotEvent", onLinkedSlotEvent);
    parameters.Bind("onNoLinkedSlotEvent", onNoLinkedSlotEvent);
}

void ZoneGetLinkedSlotId::OnEnter() {
    // A missing zone, slot, view or dependency all lead to the same no-link event, and the stored
    // id is then unchanged.
    if (SlotController* linked = FindLinkedSlot(zoneId.Value(), slotId.Value())) {
        storeLinkedSlotId.Set(linked->Id());
        SendEvent(onLinkedSlotEvent);
    } else {
        SendEvent(onNoLinkedSlotEvent);
    }
    Finish();
}

} // namespace Tamsel::Zones
