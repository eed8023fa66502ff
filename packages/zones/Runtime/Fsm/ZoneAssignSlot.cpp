/*
 * Gives the target slot to a person when the action is entered.
 */
#include "packages/zones/Runtime/Fsm/ZoneAssignSlot.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneAssignSlot::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Bind("idToAssign", idToAssign);
}

void ZoneAssignSlot::OnEnter() {
    // The id is read inside the callback, so only once WithSlot passes it a slot.
    WithSlot("assign", [this](SlotController& slot) { slot.Associate(idToAssign.Value()); });
}

} // namespace Tamsel::Zones
