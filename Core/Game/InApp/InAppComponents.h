#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::InApp {

// The store layer, the in-app system, their installer and start-up step, by the names scene data uses.
void RegisterInAppComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::InApp
