#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Gives the id of the person who holds the slot.
class ZoneGetSlotAssociatedId : public ZoneSlotFsmAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineInt storeAssociatedId;
    Platform::Fsm::EventName onAssociatedIdFoundEvent, onNoAssociatedIdFoundEvent;
};

} // namespace Tamsel::Zones
