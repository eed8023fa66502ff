/*
 * Ties the zones' component types to the string names they go by in the registry. It keeps no
 * state: everything goes into the registry passed in.
 */
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Modules/Zones/Runtime/Primary/EmployeeNeededView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleView.h"
#include "Modules/Zones/Runtime/Primary/OfficeUpgradeBubbleView.h"
#include "Modules/Zones/Runtime/Primary/UpgradableZoneView.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFx.h"
#include "Modules/Zones/Runtime/Primary/BubbleView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Primary/ZoneBuildIndicator.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Zones {

// Register takes the type as a template argument, so a new component needs its header included
// above as well as a line here. The names are separate literals that match the class names without
// their namespaces; renaming a class does not change its registered name.
void RegisterZonesComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<Tamsel::Zones::ZoneView>("ZoneView");
    registry.Register<Tamsel::Zones::ZoneZoomPoint>("ZoneZoomPoint");
    registry.Register<BrovanZoneView>("BrovanZoneView");
    registry.Register<BrovanZoneViewData>("BrovanZoneViewData");
    registry.Register<ZoneBuildIndicator>("ZoneBuildIndicator");
    // SlotView derives from this type and adds _slotType, yet each has its own entry, so the two
    // names stay distinct.
    registry.Register<Tamsel::Zones::BaseSlotView>("BaseSlotView");
    registry.Register<SlotView>("SlotView");
    registry.Register<BubbleView>("BubbleView");
    registry.Register<UpgradableZoneView>("UpgradableZoneView");
    registry.Register<EmployeeNeededView>("EmployeeNeededView");
    registry.Register<ZoneMoneyFx>("ZoneMoneyFx");
    registry.Register<BrovanZoneBuildJobView>("BrovanZoneBuildJobView");
    registry.Register<DocumentBubbleView>("DocumentBubbleView");
    // Derives from BubbleView, whose fields it describes along with its own, but is registered
    // under its own name.
    registry.Register<OfficeDocumentsRequiredBubbleView>("OfficeDocumentsRequiredBubbleView");
    registry.Register<OfficeUpgradeBubbleView>("OfficeUpgradeBubbleView");
}

} // namespace Tamsel::Brovan::Zones
