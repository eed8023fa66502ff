/*
 * Lets scene files name the task that makes their scene's container the current one.
 */
#include "Core/Game/Injection/InjectionComponents.h"

#include "Core/Game/Injection/TaskSetSceneContext.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterInjectionComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskSetSceneContext>("TaskSetSceneContext");
}

} // namespace Tamsel::Core
