/*
 * Ties each kernel component type to the string it is registered under, after adding the step
 * machinery's own types. The strings are independent of the C++ names, so renaming a class here
 * does not change its registered name.
 */
#include "Core/Game/Kernel/KernelComponents.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Kernel/TaskEnterInitialScene.h"
#include "Core/Game/Kernel/TaskEnterScene.h"
#include "Core/Game/Kernel/TaskInitControllers.h"
#include "Core/Game/Kernel/TaskStartKernel.h"
#include "Core/Game/Kernel/TaskStopKernel.h"
#include "Core/Game/Kernel/TaskUnloadScene.h"
#include "Core/Game/Kernel/TaskWait.h"
#include "Core/Game/Tasks/TaskComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterKernelComponents(Platform::SceneData::ComponentRegistry& registry) {
    // RegisterRestartComponents makes this call too, so a registry given to both functions gets
    // these registrations twice.
    RegisterTaskComponents(registry);
    registry.Register<Kernel>("Kernel");
    registry.Register<SceneController>("SceneController");
    registry.Register<TaskEnterInitialScene>("TaskEnterInitialScene");
    registry.Register<TaskEnterScene>("TaskEnterScene");
    registry.Register<TaskStartKernel>("TaskStartKernel");
    registry.Register<TaskStopKernel>("TaskStopKernel");
    registry.Register<TaskUnloadScene>("TaskUnloadScene");
    registry.Register<TaskWait>("TaskWait");
    // The base game has a step of the same name.
    registry.Register<tamsel::kernel::TaskInitControllers>("tamsel.kernel.TaskInitControllers");
}

} // namespace Tamsel::Core
