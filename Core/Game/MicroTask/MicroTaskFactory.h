#pragma once

#include "Core/Game/MicroTask/AsyncMicroTask.h"
#include "Core/Game/MicroTask/FrameStepMicroTask.h"
#include "Core/Game/MicroTask/MicroTask.h"

#include <exception>
#include <memory>

namespace Platform::Engine {
class Component;
}

namespace Tamsel::Kernel::Tasking {

// The one way to make micro-tasks. Without an error callback a task fails with "task failed"
// (DefaultErrorAction): raised to the caller of Run for a plain task, inside the failing routine for a
// frame-stepped one, and logged on the task's thread for an asynchronous one.
class MicroTaskFactory {
public:
    static std::shared_ptr<MicroTask> CreateMicroTask(TaskAction taskToRun, TaskErrorCallback taskOnError = {});
    static std::shared_ptr<AsyncMicroTask> CreateAsyncMicroTask(TaskAction taskToRun,
                                                                TaskErrorCallback taskOnError = {});
    static std::shared_ptr<FrameStepMicroTask> CreateFrameStepMicroTask(Platform::Engine::Component& runner,
                                                                        RoutineFactory taskToRun,
                                                                        TaskErrorCallback taskOnError = {});

    // Raises the error "task failed".
    [[noreturn]] static void DefaultErrorAction(const std::exception& error);

private:
    static void PopulateTask(MicroTask& task, TaskAction taskToRun, TaskErrorCallback taskOnError);
    static void PopulateTask(FrameStepMicroTask& task, RoutineFactory taskToRun, TaskErrorCallback taskOnError);
    static void AddErrorCallback(MicroTask& task, TaskErrorCallback taskOnError);
};

} // namespace Tamsel::Kernel::Tasking
