/*
 * Runs one user's routines on this component through the platform's routine functions, so stopping
 * is limited to what was started on this runner. StartAndWait puts the task into a wrapper routine
 * that passes it to StartTask only when awaited.
 */
#include "Modules/TaskService/Runtime/Primary/TaskService.h"

#include "Platform/Routines/ComponentRoutines.h"

#include <utility>

namespace Tamsel::Kernel::Tasking {

using Platform::Routines::Routine;
using Platform::Routines::RoutineHandle;

RoutineHandle TaskService::StartTask(Routine task) { return Platform::Routines::StartRoutine(*this, std::move(task)); }

Routine TaskService::StartAndWait(Routine task) {
    return RunToEnd(Platform::Engine::Ref<TaskService>(this), std::move(task));
}

// Static, with its parameters taken by value: the routine's frame keeps the Ref and the task, and
// no bare `this` is held while it waits to be awaited. If the runner is gone by then, the wrapper
// ends without starting the task.
Routine TaskService::RunToEnd(Platform::Engine::Ref<TaskService> runner, Routine task) {
    // The runner may be gone by the time the caller's routine gets here.
    if (TaskService* live = runner.Get()) {
        RoutineHandle started = live->StartTask(std::move(task));
        // The task runs as a routine of the runner, not of the caller; awaiting its handle is what
        // holds the caller back until it ends.
        co_await started;
    }
}

void TaskService::StopTask(const RoutineHandle& task) { Platform::Routines::StopRoutine(*this, task); }

void TaskService::StopAllTasks() { Platform::Routines::StopAllRoutines(*this); }

} // namespace Tamsel::Kernel::Tasking
