#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers the step machinery's scene components: "Task" (a step that completes at once, to join others)
// and "TaskManager".
void RegisterTaskComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
