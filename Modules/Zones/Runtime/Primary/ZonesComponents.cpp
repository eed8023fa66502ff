#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Zones {

void RegisterZonesComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanZoneView>("BrovanZoneView");
    registry.Register<Tamsel::Zones::BaseSlotView>("BaseSlotView");
    registry.Register<SlotView>("SlotView");
}

} // namespace Tamsel::Brovan::Zones
