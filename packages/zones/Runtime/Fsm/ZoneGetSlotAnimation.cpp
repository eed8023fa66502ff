/*
 * Copies the animation name from the target slot's view into a machine variable. It sends no
 * event, whether or not a name was found.
 */
#include "packages/zones/Runtime/Fsm/ZoneGetSlotAnimation.h"

#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneGetSlotAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    ZoneSlotFsmAction::Bind(parameters);
    parameters.Output("storeAnimationName", storeAnimationName);
}

void ZoneGetSlotAnimation::OnEnter() {
    const SlotController* slot = TargetSlot();
    // The name stays unwritten when the slot is missing or its view is not a BaseSlotView.
    if (const auto* view = slot ? dynamic_cast<const BaseSlotView*>(slot->View()) : nullptr)
        storeAnimationName.Set(view->animationName);
    Finish();
}

} // namespace Tamsel::Zones
