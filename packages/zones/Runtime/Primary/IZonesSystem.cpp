/*
 * Finds a zone's parent by view address: the zone's view names its parent view, and the registry
 * is searched for the zone bound to it.
 */
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"

namespace Tamsel::Zones {

ZoneController* IZonesSystem::FindParentZoneInScene(const ZoneController& zone) const {
    const IZoneView* view = zone.BaseView();
    const IZoneView* parentView = view ? view->ParentZoneView() : nullptr;
    // Without this return a null parent view would match the first zone that has no view.
    if (!parentView) return nullptr;
    return FindFirst([parentView](const ZoneController& z) { return z.BaseView() == parentView; });
}

} // namespace Tamsel::Zones
