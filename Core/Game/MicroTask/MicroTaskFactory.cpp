/*
 * Builds the three kinds of task and fills in their work and error callbacks before handing them
 * out. The creators share one pattern: construct with defaults, then let PopulateTask append the
 * error callback and set the work. The overload taking a FrameStepMicroTask stores a routine
 * factory, the other an action.
 */
#include "Core/Game/MicroTask/MicroTaskFactory.h"

#include <stdexcept>
#include <utility>

namespace Tamsel::Kernel::Tasking {

std::shared_ptr<MicroTask> MicroTaskFactory::CreateMicroTask(TaskAction taskToRun, TaskErrorCallback taskOnError) {
    auto task = std::make_shared<MicroTask>();
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

std::shared_ptr<AsyncMicroTask> MicroTaskFactory::CreateAsyncMicroTask(TaskAction taskToRun,
                                                                       TaskErrorCallback taskOnError) {
    auto task = std::make_shared<AsyncMicroTask>();
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

// The shared_ptr is a precondition of running: the task takes a reference to itself when it
// starts.
std::shared_ptr<FrameStepMicroTask> MicroTaskFactory::CreateFrameStepMicroTask(Platform::Engine::Component& runner,
                                                                               RoutineFactory taskToRun,
                                                                               TaskErrorCallback taskOnError) {
    auto task = std::make_shared<FrameStepMicroTask>(runner);
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

// The original error is dropped: a task failing with "inner" surfaces as "task failed".
void MicroTaskFactory::DefaultErrorAction(const std::exception&) { throw std::runtime_error("task failed"); }

void MicroTaskFactory::AddErrorCallback(MicroTask& task, TaskErrorCallback taskOnError) {
    // Behind what the list holds already: the empty callback, or the fail marker.
    task.taskOnError.push_back(taskOnError ? std::move(taskOnError) : TaskErrorCallback(&DefaultErrorAction));
}

void MicroTaskFactory::PopulateTask(MicroTask& task, TaskAction taskToRun, TaskErrorCallback taskOnError) {
    AddErrorCallback(task, std::move(taskOnError));
    // The given action is the whole list; without one the list is empty, and running the task fails.
    task.taskToRun.clear();
    // A later Then appends to the same list, so a task made without an action still succeeds if it
    // has a follow-up.
    if (taskToRun) task.taskToRun.push_back(std::move(taskToRun));
}

void MicroTaskFactory::PopulateTask(FrameStepMicroTask& task, RoutineFactory taskToRun, TaskErrorCallback taskOnError) {
    AddErrorCallback(task, std::move(taskOnError));
    // Through this static type the name means the routine factory, which hides the inherited
    // action list.
    task.taskToRun = std::move(taskToRun);
}

} // namespace Tamsel::Kernel::Tasking
