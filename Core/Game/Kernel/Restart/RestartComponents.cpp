/*
 * Ties the restart component types to their registered names, which are strings independent of the
 * class names.
 */
#include "Core/Game/Kernel/Restart/RestartComponents.h"

#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Kernel/Restart/TaskEnableInactivityCheck.h"
#include "Core/Game/Kernel/Restart/TaskRestart.h"
#include "Core/Game/Tasks/TaskComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterRestartComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The kernel's registration makes this call as well, so sharing one registry repeats it.
    RegisterTaskComponents(registry);
    registry.Register<RestartManager>("RestartManager");
    registry.Register<TaskRestart>("TaskRestart");
    registry.Register<TaskEnableInactivityCheck>("TaskEnableInactivityCheck");
}

} // namespace Tamsel::Core
