/*
 * Branches a machine on whether the target slot can be used now, and finishes at once.
 */
#include "packages/zones/Runtime/Fsm/ZoneCanUseSlot.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneCanUseSlot::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Bind("yesEvent", yesEvent);
    parameters.Bind("noEvent", noEvent);
}

void ZoneCanUseSlot::OnEnter() {
    const SlotController* slot = TargetSlot();
    // A slot that was not found takes the no branch too.
    SendEvent(slot && slot->CanStartUsing() ? yesEvent : noEvent);
    Finish();
}

} // namespace Tamsel::Zones
