/*
 * Picks one of a parent zone's built children of a given type, stores its id and reports the
 * outcome by event.
 */
#include "packages/zones/Runtime/Fsm/ZoneFindChidlByType.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneFindChidlByType::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("parentZoneId", parentZoneId);
    parameters.Bind("childZoneType", childZoneType);
    parameters.Bind("selectRandom", selectRandom, false);
    parameters.Output("storeChildZoneId", storeChildZoneId);
    parameters.Bind("onChildFoundEvent", onChildFoundEvent);
    parameters.Bind("onChildNotFoundEvent", onChildNotFoundEvent);
}

void ZoneFindChidlByType::OnEnter() {
    const std::vector<ZoneController*> children = FindChildZones(parentZoneId.Value(), childZoneType.Value());
    if (children.empty()) {
        // An unknown parent also ends here, and the stored id is left alone.
        SendEvent(onChildNotFoundEvent);
    } else {
        // DrawIndex needs a count above zero, which the empty check ensures. Without a random
        // choice the first child wins.
        const int index = selectRandom.Value() ? DrawIndex(static_cast<int>(children.size())) : 0;
        storeChildZoneId.Set(children[static_cast<std::size_t>(index)]->Model().id);
        SendEvent(onChildFoundEvent);
    }
    Finish();
}

} // namespace Tamsel::Zones
