/*
 * Ties the type names used in scene data to the runner and its installer, so that a scene can hold
 * both the template and the installer that copies it.
 */
#include "Modules/TaskService/Runtime/Primary/TaskServiceComponents.h"

#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceInstaller.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Kernel::Tasking {

void RegisterTaskServiceComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskService>("TaskService");
    registry.Register<TaskServiceInstaller>("TaskServiceInstaller");
}

} // namespace Tamsel::Kernel::Tasking
