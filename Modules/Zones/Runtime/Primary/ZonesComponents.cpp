#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Zones {

void RegisterZonesComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanZoneView>("BrovanZoneView");
}

} // namespace Tamsel::Brovan::Zones
