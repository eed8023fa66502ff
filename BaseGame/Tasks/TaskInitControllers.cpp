/*
 * Hands the one-time set-up of the pooled views to their controller and completes the step in the
 * same call.
 */
#include "BaseGame/Tasks/TaskInitControllers.h"

#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskInitControllers::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    pooledByTypeController = container.TryResolve<Frameworks::MVC::PooledByTypeController>();
}

void TaskInitControllers::DoStart() {
    dontRunAgain = true;
    // The controller is optional: without one, a warning is logged and the boot still goes on.
    if (pooledByTypeController)
        pooledByTypeController->Initialize();
    else
        Platform::Engine::Log::Warning("#Tasks# " + ToString() + " has no pooled views by type to initialise");
    Complete();
}

} // namespace Tamsel::Game::Tasks
