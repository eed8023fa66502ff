#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Tamsel::Kernel::Tasking {

// Starts, awaits and stops routines for code that is not itself a scene component. Every user gets a runner
// of its own, so stopping all of one user's routines leaves the others' running.
class ITaskService {
public:
    virtual ~ITaskService() = default;

    virtual Platform::Routines::RoutineHandle StartTask(Platform::Routines::Routine task) = 0;
    // A routine that, once the caller's routine awaits it, starts `task` on this runner and ends after it.
    // Never awaited, it starts nothing.
    virtual Platform::Routines::Routine StartAndWait(Platform::Routines::Routine task) = 0;
    virtual void StopTask(const Platform::Routines::RoutineHandle& task) = 0;
    virtual void StopAllTasks() = 0;
};

} // namespace Tamsel::Kernel::Tasking
