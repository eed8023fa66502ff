/*
 * Lets the base step take its dependencies, then resolves the kernel the step will drive.
 */
#include "Core/Game/Kernel/KernelTask.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void KernelTask::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _kernel = &container.Resolve<Kernel>();
}

} // namespace Tamsel::Core
