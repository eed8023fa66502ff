#pragma once

#include <memory>

namespace Tamsel::Core {

class CallBase;

// Sends calls to the game server one at a time, in the order given.
class IWebCallEngine {
public:
    virtual ~IWebCallEngine() = default;
    // Gives the call its tries and queues it (a PRIORITY_NOW call is sent at once beside the queue).
    virtual void AddNewCall(std::shared_ptr<CallBase> call) = 0;
    // (Re)starts the send loop.
    virtual void InitEngine() = 0;
    // Drops every queued and in-flight call without any callback, and starts an empty send loop.
    virtual void Stop() = 0;
};

} // namespace Tamsel::Core
