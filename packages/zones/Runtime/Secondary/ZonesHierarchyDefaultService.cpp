/*
 * Links zones to their parents and shows them in one pass, so a zone can be shown before children
 * later in the list are linked to it.
 */
#include "packages/zones/Runtime/Secondary/ZonesHierarchyDefaultService.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

ZonesHierarchyDefaultService::ZonesHierarchyDefaultService(Platform::DI::DiContainer& container)
    : ZonesHierarchyDefaultService(container.Resolve<IZonesSystem>()) {}

void ZonesHierarchyDefaultService::ResolveHierarchy() {
    for (ZoneController* zone : zones.Find([](const ZoneController&) { return true; })) {
        ZoneController* parent = zones.FindParentZoneInScene(*zone);
        if (parent && parent->HasHierarchy()) parent->Hierarchy().Add(zone);
        // Runs for zones without a parent too, and for those whose parent has no hierarchy to
        // join.
        if (!zone->Model().Template().manualLoad) zone->ShowViewCurrentLevel();
    }
}

} // namespace Tamsel::Zones
