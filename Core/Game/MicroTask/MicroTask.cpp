#include "Core/Game/MicroTask/MicroTask.h"

#include <stdexcept>
#include <utility>

namespace Tamsel::Kernel::Tasking {

MicroTask::MicroTask() : taskToRun{[] {}}, taskOnError{[](const std::exception&) {}} {}

Promise& MicroTask::Then(TaskAction thenAction) {
    if (thenAction) taskToRun.push_back(std::move(thenAction));
    return *this;
}

void MicroTask::Run() { SafeExecution(); }

void MicroTask::RunActions() {
    // A task made without an action has nothing to call: that is a failure like any other.
    if (taskToRun.empty()) throw std::runtime_error("the task has no action to run");
    for (const TaskAction& action : taskToRun) action();
}

void MicroTask::SafeExecution() {
    try {
        RunActions();
    } catch (const std::exception& error) {
        InvokeErrorCallbacks(error);
    } catch (...) {
        InvokeErrorCallbacks(std::runtime_error("unknown error"));
    }
    Dispose();
}

void MicroTask::Dispose() {
    // Moved out first: dropping an action may drop the last reference to this task.
    auto actions = std::move(taskToRun);
    auto callbacks = std::move(taskOnError);
    taskToRun.clear();
    taskOnError.clear();
    disposed = true;
}

void MicroTask::InvokeErrorCallbacks(const std::exception& error) {
    // A copy: a callback may dispose the task.
    std::vector<TaskErrorCallback> callbacks = taskOnError;
    for (const TaskErrorCallback& callback : callbacks)
        if (callback) callback(error);
}

} // namespace Tamsel::Kernel::Tasking
