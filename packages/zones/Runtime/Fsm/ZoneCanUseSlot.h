#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {

// Asks whether the slot's person stands in it with every slot it depends on ready.
class ZoneCanUseSlot : public ZoneSlotFsmAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yesEvent, noEvent;
};

} // namespace Tamsel::Zones
