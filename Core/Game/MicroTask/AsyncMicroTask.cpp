#include "Core/Game/MicroTask/AsyncMicroTask.h"

#include "Platform/Async/DescribeError.h"
#include "Platform/Engine/Log.h"

#include <exception>
#include <string>

namespace Tamsel::Kernel::Tasking {

AsyncMicroTask::~AsyncMicroTask() {
    if (!worker.joinable()) return;
    // The task's own work let go of the last reference to it (an action that held the task): the thread is
    // ending, and touches nothing of the task after this.
    if (worker.get_id() == std::this_thread::get_id())
        worker.detach();
    else
        worker.join();
}

void AsyncMicroTask::Run() {
    Join();
    worker = std::thread([this] {
        // Nobody on this thread could receive the error; leaving the thread would end the process.
        try {
            SafeExecution();
        } catch (...) {
            Platform::Engine::Log::Exception("Asynchronous task failed: " +
                                             Platform::Async::DescribeError(std::current_exception()));
        }
    });
}

void AsyncMicroTask::Join() {
    if (worker.joinable() && worker.get_id() != std::this_thread::get_id()) worker.join();
}

} // namespace Tamsel::Kernel::Tasking
