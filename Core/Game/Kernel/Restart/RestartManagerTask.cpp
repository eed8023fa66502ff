/*
 * Takes the restart manager from the container at injection, so that steps derived from this one
 * can use it in DoStart.
 */
#include "Core/Game/Kernel/Restart/RestartManagerTask.h"

#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void RestartManagerTask::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _restartManager = &container.Resolve<RestartManager>();
}

} // namespace Tamsel::Core
