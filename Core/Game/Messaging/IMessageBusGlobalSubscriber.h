#pragma once

#include "Core/Game/Messaging/IMessageBus.h"

namespace Tamsel::Kernel {

using Messaging::BusEvent;
using Messaging::HandlerEntry;
using Messaging::HandlerId;

// The bus controller's face: the plain bus's operations plus registration on the private global bus, which
// hears only what is published through the controller.
class IMessageBusGlobalSubscriber : public Messaging::IMessageBus {
public:
    template <BusEvent T, class R>
    void SubscribeToGlobalBus(R* receiver, void (R::*method)(const T&)) {
        SubscribeGlobalHandler(typeid(T), MakeEntry<T>(receiver, method));
    }
    template <BusEvent T>
    HandlerId SubscribeToGlobalBus(std::function<void(const T&)> handler) {
        HandlerEntry entry{HandlerId::Fresh(), Wrap<T>(std::move(handler))};
        HandlerId id = entry.id;
        SubscribeGlobalHandler(typeid(T), std::move(entry));
        return id;
    }
    template <BusEvent T, class R>
    void UnSubscribeFromGlobalBus(R* receiver, void (R::*method)(const T&)) {
        UnSubscribeGlobalHandler(typeid(T), HandlerId::ForMember(receiver, method));
    }
    template <BusEvent T>
    void UnSubscribeFromGlobalBus(const HandlerId& id) {
        UnSubscribeGlobalHandler(typeid(T), id);
    }

protected:
    virtual void SubscribeGlobalHandler(std::type_index type, HandlerEntry entry) = 0;
    virtual void UnSubscribeGlobalHandler(std::type_index type, const HandlerId& id) = 0;
};

} // namespace Tamsel::Kernel
