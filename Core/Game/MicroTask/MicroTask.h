#pragma once

#include "Core/Game/MicroTask/Promise.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::Kernel::Tasking {

using TaskAction = std::function<void()>;
using TaskErrorCallback = std::function<void(const std::exception&)>;

// A unit of work run at once: its actions in order, then its disposal. An action that fails skips the rest
// and hands its error to the error callbacks; an error that leaves a callback (the default callback raises
// "task failed") goes on to the caller of Run, and the task is then not disposed. Made by MicroTaskFactory.
class MicroTask : public Promise, public std::enable_shared_from_this<MicroTask> {
public:
    // One empty action and one empty error callback.
    MicroTask();

    Promise& Then(TaskAction thenAction) override;
    void Run() override;
    virtual void SafeExecution();
    virtual void Dispose();

    // A disposed task has no actions left.
    bool IsDisposed() const { return disposed; }

protected:
    friend class MicroTaskFactory;

    // Calls the error callbacks in order; an error leaving one ends the call there.
    void InvokeErrorCallbacks(const std::exception& error);
    void RunActions();

    std::vector<TaskAction> taskToRun;
    std::vector<TaskErrorCallback> taskOnError;
    bool disposed = false;
};

} // namespace Tamsel::Kernel::Tasking
