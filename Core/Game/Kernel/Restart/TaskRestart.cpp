/*
 * Asks for a restart and completes at once, without waiting for the restart steps.
 */
#include "Core/Game/Kernel/Restart/TaskRestart.h"

#include "Core/Game/Kernel/Restart/RestartManager.h"

namespace Tamsel::Core {

void TaskRestart::DoStart() {
    _restartManager->Restart();
    Complete();
}

} // namespace Tamsel::Core
