/*
 * Finds zones and their queues for the people's actions. Each lookup accepts null and answers null
 * when it finds nothing, so callers can chain them and test just the last result.
 */
#include "Game/People/Fsm/PeopleZoneLookups.h"

#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Primary/IQueueZone.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

Tamsel::Zones::ZoneController* FindReception(const Tamsel::Zones::IZonesSystem* zones) {
    if (!zones) return nullptr;
    // The type is read from the zone's template row, so the reception is found whatever its id is.
    return zones->FindFirst([](const Tamsel::Zones::ZoneController& zone) {
        return zone.Model().Template().zoneType == Zones::BrovanZonesConstants::RECEPTION_TYPE;
    });
}

Zones::ZoneQueueSubController* FindZoneQueue(Tamsel::Zones::ZoneController* zone) {
    auto* queueZone = dynamic_cast<Zones::IQueueZone*>(zone);
    if (!queueZone) return nullptr;
    Zones::ZoneQueueSubController& queue = queueZone->GetZoneQueueSubController();
    // A zone can be of the queue kind and still have no queue bound, which counts as none. The
    // pointer refers to the zone's own sub-controller, so the caller must not delete it.
    return queue.HasQueue() ? &queue : nullptr;
}

Tamsel::Zones::ZoneController* FindZone(const Tamsel::Zones::IZonesSystem* zones, const std::string& id) {
    return zones ? zones->Find(id) : nullptr;
}

} // namespace Tamsel::Brovan::Game::People
