#pragma once

#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"

namespace Tamsel::Zones {

// Frees a slot: nobody holds it nor stands in it.
class ZoneFreeSlot : public ZoneSlotFsmAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Zones
