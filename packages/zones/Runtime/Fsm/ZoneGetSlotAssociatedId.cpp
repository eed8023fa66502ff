/*
 * Reports who holds the target slot, as a stored person id and an event.
 */
#include "packages/zones/Runtime/Fsm/ZoneGetSlotAssociatedId.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneGetSlotAssociatedId::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Output("storeAssociatedId", storeAssociatedId);
    parameters.Bind("onAssociatedIdFoundEvent", onAssociatedIdFoundEvent);
    parameters.Bind("onNoAssociatedIdFoundEvent", onNoAssociatedIdFoundEvent);
}

void ZoneGetSlotAssociatedId::OnEnter() {
    const SlotController* slot = TargetSlot();
    // A missing slot and a free one give the same event, so the graph cannot tell them apart.
    if (slot && !slot->IsFree()) {
        // Stored before the event, so that what the event starts can read it.
        storeAssociatedId.Set(slot->PersonId());
        SendEvent(onAssociatedIdFoundEvent);
    } else {
        SendEvent(onNoAssociatedIdFoundEvent);
    }
    Finish();
}

} // namespace Tamsel::Zones
