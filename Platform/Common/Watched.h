#pragma once

#include <memory>
#include <utility>

namespace Platform {

// Whether a liveness handle was never given a target (an object that reports none), as opposed to one given a
// target that has expired since.
inline bool IsUntracked(const std::weak_ptr<const void>& handle) {
    const std::weak_ptr<const void> none;
    return !handle.owner_before(none) && !none.owner_before(handle);
}

// A reference to an object that may be destroyed under its holder (a view that goes with its scene, an effect
// under a pooled look), known through an interface and the object's liveness handle: Get() is null once the
// handle has expired. An object that gives no handle is taken to outlive its holder.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T* target, std::weak_ptr<const void> alive)
        : target(target), alive(std::move(alive)), tracked(target && !IsUntracked(this->alive)) {}
    // Through the target's own LivenessHandle().
    explicit Watched(T* target) : Watched(target, target ? target->LivenessHandle() : std::weak_ptr<const void>()) {}

    T* Get() const { return tracked && alive.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Held once and gone since.
    bool IsGone() const { return tracked && alive.expired(); }
    // Whatever was held, alive or not: to compare, never to touch.
    const T* Address() const { return target; }
    void Reset() { *this = Watched(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> alive;
    bool tracked = false;
};

} // namespace Platform
