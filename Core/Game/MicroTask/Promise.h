#pragma once

#include <functional>

namespace Tamsel::Kernel::Tasking {

// Work that does not finish inside one call: run it once, after queuing follow-up actions.
class Promise {
public:
    virtual ~Promise() = default;
    virtual void Run() = 0;
    // Queues an action to run after the task's work has succeeded; returns the same task.
    virtual Promise& Then(std::function<void()> thenAction) = 0;
};

} // namespace Tamsel::Kernel::Tasking
