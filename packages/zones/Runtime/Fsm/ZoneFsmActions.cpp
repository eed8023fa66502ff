/*
 * Ties the names that graphs use to the action classes that run for them. Registration is an
 * explicit call, not a side effect of linking, so it has to happen before a graph asks for one of
 * these actions.
 */
#include "packages/zones/Runtime/Fsm/ZoneFsmActions.h"

#include "packages/zones/Runtime/Fsm/ZoneAssignSlot.h"
#include "packages/zones/Runtime/Fsm/ZoneCanUseSlot.h"
#include "packages/zones/Runtime/Fsm/ZoneFindByType.h"
#include "packages/zones/Runtime/Fsm/ZoneFindChidlByType.h"
#include "packages/zones/Runtime/Fsm/ZoneFreeSlot.h"
#include "packages/zones/Runtime/Fsm/ZoneGetLinkedSlotId.h"
#include "packages/zones/Runtime/Fsm/ZoneGetSlotAnimation.h"
#include "packages/zones/Runtime/Fsm/ZoneGetSlotAssociatedId.h"
#include "packages/zones/Runtime/Fsm/ZoneGetSlotWorldPoint.h"
#include "packages/zones/Runtime/Fsm/ZoneLeaveSlot.h"
#include "packages/zones/Runtime/Fsm/ZoneReachSlot.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Zones {

void RegisterZoneFsmActions() {
    using Platform::Fsm::ActionRegistry;
    // Each name equals its class name, letter for letter, including the spelling of
    // ZoneFindChidlByType. Graphs refer to these strings, so renaming a class must leave its
    // string as it is. A new action needs its include and a line here.
    ActionRegistry::Register<ZoneFindByType>("ZoneFindByType");
    ActionRegistry::Register<ZoneFindChidlByType>("ZoneFindChidlByType");
    ActionRegistry::Register<ZoneGetLinkedSlotId>("ZoneGetLinkedSlotId");
    ActionRegistry::Register<ZoneAssignSlot>("ZoneAssignSlot");
    ActionRegistry::Register<ZoneCanUseSlot>("ZoneCanUseSlot");
    ActionRegistry::Register<ZoneFreeSlot>("ZoneFreeSlot");
    ActionRegistry::Register<ZoneGetSlotAnimation>("ZoneGetSlotAnimation");
    ActionRegistry::Register<ZoneGetSlotAssociatedId>("ZoneGetSlotAssociatedId");
    ActionRegistry::Register<ZoneGetSlotWorldPoint>("ZoneGetSlotWorldPoint");
    ActionRegistry::Register<ZoneLeaveSlot>("ZoneLeaveSlot");
    ActionRegistry::Register<ZoneReachSlot>("ZoneReachSlot");
}

} // namespace Tamsel::Zones
