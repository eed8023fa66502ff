#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Modules::Pathfinding {

// Registers the path finder for scene data ("PathFinder": `maps`, `scanOnAwake`).
void RegisterPathFindingComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Modules::Pathfinding
