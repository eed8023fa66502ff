#pragma once

#include "Platform/Engine/Log.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::UI {

// An element's event (a button's click, a toggle's change): listeners added at run time, called in the order
// added over a snapshot taken when the event is raised, so a listener may add or remove listeners. A listener
// that throws is logged and the others still run. A copied element starts without listeners.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId++;
        listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& entry : snapshot) {
            try {
                (*entry.second)(args...);
            } catch (const std::exception& e) {
                Engine::Log::Exception(std::string("#UI# A listener failed: ") + e.what());
            } catch (...) {
                Engine::Log::Exception("#UI# A listener failed");
            }
        }
    }

private:
    std::vector<std::pair<int, std::shared_ptr<Listener>>> listeners;
    int nextId = 1;
};

} // namespace Platform::UI
