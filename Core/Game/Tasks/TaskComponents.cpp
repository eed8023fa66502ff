/*
 * Registers Task and TaskManager under text names; derived steps such as TaskCacheable are not
 * registered by this call.
 */
#include "Core/Game/Tasks/TaskComponents.h"

#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterTaskComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<Task>("Task");
    registry.Register<TaskManager>("TaskManager");
}

} // namespace Tamsel::Core
