/*
 * Arms the idle watch and completes within the same call, so dependent steps are not held up.
 */
#include "Core/Game/Kernel/Restart/TaskEnableInactivityCheck.h"

#include "Core/Game/Kernel/Restart/RestartManager.h"

namespace Tamsel::Core {

void TaskEnableInactivityCheck::DoStart() {
    _restartManager->SetInactivityCheckDisabled(false);
    Complete();
}

} // namespace Tamsel::Core
