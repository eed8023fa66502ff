/*
 * Keeps one handler list per event type and delivers an event by walking the list that was current
 * when its delivery began. A change builds a new list and stores that in the map, so a handler may
 * subscribe, unsubscribe, clear or dispose during a delivery without disturbing the walk. A type
 * whose last handler is removed loses its entry, and a null map marks the disposed bus.
 */
#include "Core/Game/Messaging/MessageBus.h"

#include <atomic>

namespace Tamsel::Messaging {

// The counter starts at 1 and grows atomically, so two calls give ids with different bytes.
HandlerId HandlerId::Fresh() {
    static std::atomic<std::uint64_t> next{1};
    HandlerId id;
    std::uint64_t token = next.fetch_add(1);
    id.operationType = std::type_index(typeid(HandlerId));
    std::memcpy(id.operation.data(), &token, sizeof(token));
    return id;
}

MessageBus::MessageBus()
    : handlers(std::make_unique<std::unordered_map<std::type_index, std::shared_ptr<const HandlerList>>>()) {}

MessageBus::~MessageBus() = default;

int MessageBus::Count() const { return handlers ? static_cast<int>(handlers->size()) : 0; }

void MessageBus::Clear() {
    if (handlers) handlers->clear();
}

void MessageBus::Dispose() { handlers.reset(); }

void MessageBus::SubscribeHandler(std::type_index type, HandlerEntry entry) {
    if (!handlers) return;
    auto it = handlers->find(type);
    auto list = it == handlers->end() ? std::make_shared<HandlerList>() : std::make_shared<HandlerList>(*it->second);
    list->push_back(std::move(entry));
    (*handlers)[type] = std::move(list);
}

void MessageBus::UnSubscribeHandler(std::type_index type, const HandlerId& id) {
    if (!handlers) return;
    auto it = handlers->find(type);
    if (it == handlers->end()) return;
    const HandlerList& current = *it->second;
    // Searches from the back: with a, b, a registered, removing a takes index 2 and leaves a, b.
    for (std::size_t i = current.size(); i-- > 0;) {
        if (!(current[i].id == id)) continue;
        auto list = std::make_shared<HandlerList>(current);
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        if (list->empty())
            handlers->erase(it);
        else
            it->second = std::move(list);
        return;
    }
}

void MessageBus::NotifyHandlers(std::type_index type, const IMessageBusEvent& data) {
    if (!handlers) return;
    auto it = handlers->find(type);
    if (it == handlers->end()) return;
    std::shared_ptr<const HandlerList> snapshot = it->second;
    for (const HandlerEntry& entry : *snapshot) {
        try {
            entry.call(data);
        } catch (...) {
            // The id lives in the snapshot, so it stays valid when the map lets go of its own
            // list.
            UnSubscribeHandler(type, entry.id);
        }
    }
}

} // namespace Tamsel::Messaging
