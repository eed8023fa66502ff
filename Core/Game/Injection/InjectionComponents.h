/*
 * Declares how the scene context task becomes available to scene files.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// Registers "TaskSetSceneContext".
void RegisterInjectionComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core
