#pragma once

#include "Platform/Reactive/Subscription.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Reactive {

// An observable value (the profile's resources, nick and rating; counters shown in menus).
//
// - SetValue stores the value and tells every subscriber at once, synchronously, in subscription order.
//   Setting a value equal to the current one (operator==) tells nobody.
// - Subscribe calls the callback at once with the current value, then with each new value until the
//   returned Subscription is disposed or destroyed. A subscription disposed while a change is being told is
//   not called again, not even for that change; one added while a change is being told hears that change
//   only through its own first call.
// - Identity: the subscribers belong to the object. Moving a Reactive moves them along (so a Reactive kept
//   in a growing container keeps its subscribers); copying makes a new value without subscribers; assigning
//   (copy or move) sets the value through SetValue, so the target's own subscribers hear it.
template <class T>
class Reactive {
public:
    Reactive() : state(std::make_shared<State>()) {}
    explicit Reactive(T value) : state(std::make_shared<State>(std::move(value))) {}
    Reactive(const Reactive& other) : state(std::make_shared<State>(other.Value())) {}
    Reactive(Reactive&& other) noexcept : state(std::move(other.state)) {}
    Reactive& operator=(const Reactive& other) {
        if (this != &other) SetValue(other.Value());
        return *this;
    }
    Reactive& operator=(Reactive&& other) {
        if (this != &other) SetValue(other.Value());
        return *this;
    }

    const T& Value() const {
        static const T none{};
        return state ? state->value : none; // a moved-from object reads as the default value
    }

    void SetValue(T value) {
        State& s = Own();
        if (s.value == value) return;
        s.value = std::move(value);
        const T told = s.value; // each subscriber hears this change, even if one of them sets another
        std::vector<std::shared_ptr<Entry>> snapshot = s.entries;
        for (const auto& entry : snapshot)
            if (entry->active) entry->callback(told);
    }

    Subscription Subscribe(std::function<void(const T&)> callback) {
        State& s = Own();
        auto entry = std::make_shared<Entry>(Entry{std::move(callback), true});
        s.entries.push_back(entry);
        Subscription subscription([weakState = std::weak_ptr<State>(state), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto live = weakEntry.lock();
            if (!live) return; // the value and its subscribers are gone
            live->active = false;
            if (auto s = weakState.lock()) std::erase_if(s->entries, [&live](const auto& e) { return e == live; });
        });
        const T current = s.value;
        entry->callback(current);
        return subscription;
    }

private:
    struct Entry {
        std::function<void(const T&)> callback;
        bool active;
    };
    struct State {
        State() = default;
        explicit State(T v) : value(std::move(v)) {}
        T value{};
        std::vector<std::shared_ptr<Entry>> entries;
    };

    State& Own() {
        if (!state) state = std::make_shared<State>();
        return *state;
    }

    std::shared_ptr<State> state;
};

} // namespace Platform::Reactive
