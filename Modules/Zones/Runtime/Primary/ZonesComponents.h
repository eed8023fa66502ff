#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Zones {

// Registers the zones' scene components: the zone views, zoom points, level template data and build
// indicators, and the slot views.
void RegisterZonesComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Zones
