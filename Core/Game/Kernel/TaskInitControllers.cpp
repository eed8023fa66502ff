/*
 * Takes the base task's injections first, then keeps a non-owning pointer to the container.
 */
#include "Core/Game/Kernel/TaskInitControllers.h"

namespace tamsel::kernel {

void TaskInitControllers::Inject(Platform::DI::DiContainer& value) {
    Task::Inject(value);
    container = &value;
}

} // namespace tamsel::kernel
