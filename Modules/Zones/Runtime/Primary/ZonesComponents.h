#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Zones {

// Registers the zones' scene components: "BrovanZoneView".
void RegisterZonesComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Zones
