#pragma once

#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Messaging/MessageBus.h"

#include <memory>

namespace Tamsel::Kernel {

// Wraps the container's plain bus as its local bus and owns a private global bus. Notify reaches the global
// bus first, then the local one, with the same record.
class MessageBusController : public IMessageBusGlobalSubscriber {
public:
    explicit MessageBusController(Messaging::IMessageBus& messageBus);
    ~MessageBusController() override;

    Messaging::IMessageBus* GlobalBus() const { return globalBus.get(); }
    Messaging::IMessageBus* LocalBus() const { return localBus; }

    // Disposes the local bus: every local registration goes. The controller keeps referring to it.
    void ClearLocalBus();
    // Disposes the global bus, then the local one, and lets go of both.
    void Dispose() override;

protected:
    void SubscribeHandler(std::type_index type, HandlerEntry entry) override;
    void UnSubscribeHandler(std::type_index type, const HandlerId& id) override;
    void NotifyHandlers(std::type_index type, const Messaging::IMessageBusEvent& data) override;
    void SubscribeGlobalHandler(std::type_index type, HandlerEntry entry) override;
    void UnSubscribeGlobalHandler(std::type_index type, const HandlerId& id) override;

private:
    std::unique_ptr<Messaging::MessageBus> globalBus;
    Messaging::IMessageBus* localBus;
};

} // namespace Tamsel::Kernel
