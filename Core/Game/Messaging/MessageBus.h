#pragma once

#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/DI/Lifecycle.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tamsel::Messaging {

// The plain bus: one per container. A handler that throws is removed (its most recent registration) and the
// delivery goes on; nothing is logged and the publisher sees nothing. Main thread only. After Dispose every
// operation does nothing.
class MessageBus : public IMessageBus {
public:
    using Interfaces = Platform::DI::InterfaceList<IMessageBus, Platform::IDisposable>;

    MessageBus();
    ~MessageBus() override;

    template <BusEvent T>
    bool Contains() const {
        return handlers && handlers->contains(typeid(T));
    }
    // The number of event types that have at least one handler.
    int Count() const;
    void Clear();
    void Dispose() override;

protected:
    void SubscribeHandler(std::type_index type, HandlerEntry entry) override;
    void UnSubscribeHandler(std::type_index type, const HandlerId& id) override;
    void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) override;

private:
    // Lists are never changed in place: a change stores a new list, so a delivery's snapshot is the list it
    // started with, taken without copying.
    using HandlerList = std::vector<HandlerEntry>;
    std::unique_ptr<std::unordered_map<std::type_index, std::shared_ptr<const HandlerList>>> handlers;
};

} // namespace Tamsel::Messaging
