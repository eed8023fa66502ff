#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Frameworks::MVC {

// The pooled controllers placed in scenes (the untyped one and the one per type name), for scene data; the
// pool they take their views from comes with RegisterPoolsComponents.
void RegisterMVCComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Frameworks::MVC
