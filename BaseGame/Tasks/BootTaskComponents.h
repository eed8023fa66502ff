#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Game::Tasks {

// Registers the base game's boot steps under their class names (the controllers step as
// "TaskInitControllers"; the kernel's no-op step of that name is "tamsel.kernel.TaskInitControllers"), the
// step machinery's, the analytics' and the boot screens' components.
void RegisterBootTaskComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Game::Tasks
