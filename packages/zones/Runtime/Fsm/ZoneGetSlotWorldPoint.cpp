/*
 * Finds the slot named by the zone and slot ids and copies its view's position and rotation into
 * two machine outputs. Without a slot or a live view neither output is set, and the action still
 * finishes.
 */
#include "packages/zones/Runtime/Fsm/ZoneGetSlotWorldPoint.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneGetSlotWorldPoint::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Output("storeWorldPoint", storeWorldPoint);
    parameters.Output("storeRotation", storeRotation);
}

void ZoneGetSlotWorldPoint::OnEnter() {
    const SlotController* slot = TargetSlot();
    if (const ISlotView* view = slot ? slot->View() : nullptr) {
        storeWorldPoint.Set(view->Position());
        storeRotation.Set(view->Rotation());
    }
    Finish();
}

} // namespace Tamsel::Zones
