/*
 * Starts the kernel's tasks and completes without waiting for them to finish.
 */
#include "Core/Game/Kernel/TaskStartKernel.h"

#include "Core/Game/Kernel/Kernel.h"

namespace Tamsel::Core {

void TaskStartKernel::DoStart() {
    _kernel->StartTasks();
    Complete();
}

} // namespace Tamsel::Core
