#pragma once

#include "Core/Game/Kernel/KernelTask.h"

namespace Tamsel::Core {

// Stops the kernel's boot steps and the current scene's steps.
class TaskStopKernel : public KernelTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Core
