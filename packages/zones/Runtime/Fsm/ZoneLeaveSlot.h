#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"

namespace Tamsel::Zones {

// The slot's person no longer stands in it; it still holds it.
class ZoneLeaveSlot : public ZoneSlotFsmAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Zones
