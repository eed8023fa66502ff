/*
 * Keeps the pause, focus and quit listeners in one list and calls those of the matching kind when
 * a state changes. The setters store the new flag before sending, so a listener that asks sees the
 * new state, and one that sets the same value again starts no second round. Entries are shared so
 * that a removal reaches the snapshot of a send under way.
 */
#include "Platform/Engine/ApplicationEvents.h"

#include "Platform/Engine/World.h"

#include <algorithm>
#include <utility>

namespace Platform::Engine {

ApplicationEvents::ApplicationEvents(World&) {}

ApplicationEvents& ApplicationEvents::Of(World& world) { return world.Extension<ApplicationEvents>(); }

int ApplicationEvents::Add(Kind kind, Listener listener) {
    const int id = nextId++;
    listeners.push_back(std::make_shared<Entry>(Entry{id, kind, std::move(listener)}));
    return id;
}

int ApplicationEvents::AddPauseListener(Listener listener) { return Add(Kind::Pause, std::move(listener)); }

int ApplicationEvents::AddFocusListener(Listener listener) { return Add(Kind::Focus, std::move(listener)); }

int ApplicationEvents::AddQuitListener(std::function<void()> listener) {
    // The wrapper drops the bool, so quit listeners fit the same list.
    return Add(Kind::Quit, [call = std::move(listener)](bool) { call(); });
}

// Marks the entry before erasing it, as a running Send still holds it; an unknown id does nothing.
void ApplicationEvents::RemoveListener(int id) {
    auto it = std::find_if(listeners.begin(), listeners.end(), [id](const auto& e) { return e->id == id; });
    if (it == listeners.end()) return;
    (*it)->removed = true;
    listeners.erase(it);
}

void ApplicationEvents::Send(Kind kind, bool value) {
    // Over a snapshot: listeners may add or remove listeners; one removed meanwhile is not called.
    const std::vector<std::shared_ptr<Entry>> snapshot = listeners;
    for (const auto& entry : snapshot)
        if (entry->kind == kind && !entry->removed) entry->call(value);
}

void ApplicationEvents::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    Send(Kind::Pause, value);
}

void ApplicationEvents::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    Send(Kind::Focus, value);
}

void ApplicationEvents::Quit() {
    if (quitting) return;
    quitting = true;
    Send(Kind::Quit, true);
}

} // namespace Platform::Engine
