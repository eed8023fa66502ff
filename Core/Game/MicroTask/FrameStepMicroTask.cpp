/*
 * Runs a factory's routine across frames inside a second routine that belongs to the task. Run
 * reaches SafeExecution, which starts OwnRoutine on the runner; that one waits for the inner
 * routine, runs the follow-ups if `fail` is unset, and disposes the task. Failures arrive through
 * the error callbacks, the first of which sets `fail`.
 */
#include "Core/Game/MicroTask/FrameStepMicroTask.h"

#include "Platform/Engine/Component.h"
#include "Platform/Routines/ComponentRoutines.h"

#include <stdexcept>
#include <utility>

namespace Tamsel::Kernel::Tasking {

using Platform::Routines::Routine;
using Platform::Routines::RoutineHandle;

// The marker replaces the base's empty callback and stands first, so `fail` is set even when a
// later callback throws.
FrameStepMicroTask::FrameStepMicroTask(Platform::Engine::Component& runner) : runner(&runner), thenAction{[] {}} {
    MicroTask::taskOnError = {[this](const std::exception&) { fail = true; }};
}

Promise& FrameStepMicroTask::Then(TaskAction action) {
    if (action) thenAction.push_back(std::move(action));
    return *this;
}

void FrameStepMicroTask::SafeExecution() {
    try {
        Platform::Engine::Component* host = runner.Get();
        if (!host) throw std::runtime_error("the task has no runner");
        // shared_from_this needs the task to be owned by a shared_ptr already.
        auto self = std::static_pointer_cast<FrameStepMicroTask>(shared_from_this());
        Platform::Routines::StartRoutine(*host, OwnRoutine(std::move(self)));
    } catch (const std::exception& error) {
        InvokeErrorCallbacks(error);
    }
}

Routine FrameStepMicroTask::OwnRoutine(std::shared_ptr<FrameStepMicroTask> task) {
    // `task` keeps the task alive until its routine ends.
    if (Platform::Engine::Component* host = task->runner.Get()) {
        RoutineHandle inner = Platform::Routines::StartRoutine(*host, task->taskToRun(task->ErrorCallbacks()));
        co_await inner;
    }
    // The follow-ups run from a copy, so one that queues another does not disturb the loop.
    if (!task->fail)
        for (const TaskAction& action : std::vector<TaskAction>(task->thenAction)) action();
    task->Dispose();
}

TaskErrorCallback FrameStepMicroTask::ErrorCallbacks() {
    // Reaches the task only while it exists; a routine may keep the callbacks longer than that.
    return [weak = weak_from_this()](const std::exception& error) {
        if (auto task = weak.lock()) static_cast<FrameStepMicroTask&>(*task).InvokeErrorCallbacks(error);
    };
}

// With runner and callbacks gone, a later Run ends silently.
void FrameStepMicroTask::Dispose() {
    MicroTask::Dispose();
    runner = {};
}

} // namespace Tamsel::Kernel::Tasking
