#pragma once

#include "Core/Game/Messaging/HandlerId.h"
#include "Core/Game/Messaging/IMessageBusEvent.h"
#include "Platform/Common/IDisposable.h"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Tamsel::Messaging {

// A registered handler: its identity and the call that hands it an event.
struct HandlerEntry {
    HandlerId id;
    std::function<void(const IMessageBusEvent&)> call;
};

template <class T>
concept BusEvent = std::is_base_of_v<IMessageBusEvent, T>;

// The typed publish-and-subscribe channel. The channel is the event type named at the call (deduced from the
// argument's static type for Notify), never the record's run-time type. Delivery is synchronous, in
// subscription order, over a snapshot of the handlers taken when the delivery starts.
class IMessageBus : public Platform::IDisposable {
public:
    template <BusEvent T, class R>
    void Subscribe(R* receiver, void (R::*method)(const T&)) {
        SubscribeHandler(typeid(T), MakeEntry<T>(receiver, method));
    }
    // A callable of its own: the returned identity unsubscribes it.
    template <BusEvent T>
    HandlerId Subscribe(std::function<void(const T&)> handler) {
        HandlerEntry entry{HandlerId::Fresh(), Wrap<T>(std::move(handler))};
        HandlerId id = entry.id;
        SubscribeHandler(typeid(T), std::move(entry));
        return id;
    }
    template <BusEvent T, class R>
    void UnSubscribe(R* receiver, void (R::*method)(const T&)) {
        UnSubscribeHandler(typeid(T), HandlerId::ForMember(receiver, method));
    }
    template <BusEvent T>
    void UnSubscribe(const HandlerId& id) {
        UnSubscribeHandler(typeid(T), id);
    }
    template <BusEvent T>
    void Notify(const T& data) {
        NotifyHandlers(typeid(T), data);
    }

protected:
    virtual void SubscribeHandler(std::type_index type, HandlerEntry entry) = 0;
    virtual void UnSubscribeHandler(std::type_index type, const HandlerId& id) = 0;
    virtual void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) = 0;

    template <class T>
    static std::function<void(const IMessageBusEvent&)> Wrap(std::function<void(const T&)> handler) {
        // The bus delivers only records published under T, so the conversion always holds.
        return [handler = std::move(handler)](const IMessageBusEvent& e) { handler(static_cast<const T&>(e)); };
    }
    template <class T, class R>
    static HandlerEntry MakeEntry(R* receiver, void (R::*method)(const T&)) {
        return HandlerEntry{HandlerId::ForMember(receiver, method), [receiver, method](const IMessageBusEvent& e) {
                                (receiver->*method)(static_cast<const T&>(e));
                            }};
    }

    // Lets a wrapper forward to the raw operations of the bus it wraps.
    static void SubscribeOn(IMessageBus& bus, std::type_index type, HandlerEntry entry) {
        bus.SubscribeHandler(type, std::move(entry));
    }
    static void UnSubscribeOn(IMessageBus& bus, std::type_index type, const HandlerId& id) {
        bus.UnSubscribeHandler(type, id);
    }
    static void NotifyOn(IMessageBus& bus, std::type_index type, const IMessageBusEvent& data) {
        bus.NotifyHandlers(type, data);
    }
};

} // namespace Tamsel::Messaging
