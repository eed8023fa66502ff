#pragma once

#include <memory>

namespace Tamsel::Core {

class CallBase;

// The call engine's queues.
class IWebCallScheduler {
public:
    virtual ~IWebCallScheduler() = default;
    virtual void AddRequest(std::shared_ptr<CallBase> call) = 0;
    // Removes and returns the next call to send; null when nothing is queued.
    virtual std::shared_ptr<CallBase> GetNextCallToProcess() = 0;
    virtual void Clear() = 0;
    // Whether a call waits to be sent.
    virtual bool HasQueuedCalls() const = 0;
};

} // namespace Tamsel::Core
