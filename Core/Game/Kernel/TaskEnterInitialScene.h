#pragma once

#include "Core/Game/Kernel/KernelTask.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core {

// Enters the kernel's initial scene once no main-scene change is running, and completes when that change has
// ended.
class TaskEnterInitialScene : public KernelTask {
protected:
    void DoStart() override;

private:
    Platform::Routines::Routine Run();
};

} // namespace Tamsel::Core
