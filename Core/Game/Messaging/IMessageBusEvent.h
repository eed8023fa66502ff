#pragma once

namespace Tamsel::Messaging {

// The marker of every event record published on the bus.
class IMessageBusEvent {
public:
    virtual ~IMessageBusEvent() = default;
};

} // namespace Tamsel::Messaging
