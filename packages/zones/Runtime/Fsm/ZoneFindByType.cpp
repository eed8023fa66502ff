/*
 * Looks up a zone by type through the base action, stores its id and sends a found or not-found
 * event, all within one entry.
 */
#include "packages/zones/Runtime/Fsm/ZoneFindByType.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Zones {

void ZoneFindByType::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("zoneType", zoneType);
    parameters.Bind("selectRandom", selectRandom, false);
    parameters.Output("storeZoneId", storeZoneId);
    parameters.Bind("onZoneFoundEvent", onZoneFoundEvent);
    parameters.Bind("onZoneNotFoundEvent", onZoneNotFoundEvent);
}

void ZoneFindByType::OnEnter() {
    if (ZoneController* zone = FindZoneOfType(zoneType.Value(), selectRandom.Value())) {
        storeZoneId.Set(zone->Model().id);
        SendEvent(onZoneFoundEvent);
    } else {
        // storeZoneId is not written here, so it keeps whatever it held before.
        SendEvent(onZoneNotFoundEvent);
    }
    Finish();
}

} // namespace Tamsel::Zones
