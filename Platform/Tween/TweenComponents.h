#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Platform::Tween {

// Registers the module's scene components: "Animation".
void RegisterTweenComponents(SceneData::ComponentRegistry& registry);

} // namespace Platform::Tween
