#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"

namespace Tamsel::Zones {

// The slot's person stands in it.
class ZoneReachSlot : public ZoneSlotFsmAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Zones
