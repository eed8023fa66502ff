/*
 * Binds the two ids that name the target slot; an override that adds parameters must call this
 * too, or they stay unbound.
 */
#include "packages/zones/Runtime/Fsm/ZoneSlotFsmAction.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneSlotFsmAction::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("zoneId", zoneId);
    parameters.Bind("slotId", slotId);
}

} // namespace Tamsel::Zones
