#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Gives the index of the slot that a slot depends on.
class ZoneGetLinkedSlotId : public ZoneSlotFsmAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineInt storeLinkedSlotId;
    Platform::Fsm::EventName onLinkedSlotEvent, onNoLinkedSlotEvent;
};

} // namespace Tamsel::Zones
