/*
 * Stops the kernel's tasks before completing, so dependent steps find them stopped.
 */
#include "Core/Game/Kernel/TaskStopKernel.h"

#include "Core/Game/Kernel/Kernel.h"

namespace Tamsel::Core {

void TaskStopKernel::DoStart() {
    _kernel->StopTasks();
    Complete();
}

} // namespace Tamsel::Core
