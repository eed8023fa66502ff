#pragma once

#include "Core/Game/MicroTask/MicroTask.h"

#include <thread>

namespace Tamsel::Kernel::Tasking {

// A micro-task whose actions, error callbacks and disposal run on a thread of their own; Run returns at once.
// The work must not touch what the main thread uses. An error that leaves the thread (the default error
// callback raises one) is caught and logged there. Letting the task go joins its thread: no thread outlives
// the task.
class AsyncMicroTask : public MicroTask {
public:
    ~AsyncMicroTask() override;

    void Run() override;
    // Waits until the task's thread has ended.
    void Join();

private:
    std::thread worker;
};

} // namespace Tamsel::Kernel::Tasking
