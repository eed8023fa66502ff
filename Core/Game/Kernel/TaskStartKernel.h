#pragma once

#include "Core/Game/Kernel/KernelTask.h"

namespace Tamsel::Core {

// Starts the kernel's boot steps again.
class TaskStartKernel : public KernelTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Core
