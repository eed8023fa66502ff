#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Gives the animation a person plays in the slot.
class ZoneGetSlotAnimation : public ZoneSlotFsmAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString storeAnimationName;
};

} // namespace Tamsel::Zones
