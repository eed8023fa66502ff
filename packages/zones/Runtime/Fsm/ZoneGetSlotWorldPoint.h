#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Gives the slot's world position and rotation.
class ZoneGetSlotWorldPoint : public ZoneSlotFsmAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineVector3 storeWorldPoint;
    Platform::Fsm::MachineQuaternion storeRotation;
};

} // namespace Tamsel::Zones
