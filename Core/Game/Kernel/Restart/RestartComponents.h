#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers "RestartManager", "TaskRestart" and "TaskEnableInactivityCheck" (and the step machinery's own).
void RegisterRestartComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
