#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Fsm {

// The scene and loaded machines, and the runtime's component they sit beside, for scene data.
void RegisterFsmComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Fsm
