#pragma once

#include "Platform/Common/Object.h"
#include "Platform/Common/Watched.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Platform::Routines {

// What a routine is started on. Every routine belongs to one owner, which can stop all of its routines at
// once. An owner with a liveness handle (a component, a scene object: anything with aliveHandle()) takes its
// routines with it when it is destroyed; any other object must stop its routines before it goes.
struct RoutineOwner {
    const void* key = nullptr;
    std::weak_ptr<const void> alive;
    bool tracked = false;
    // Names the owner in the log line of a failing routine.
    const Platform::Object* context = nullptr;

    RoutineOwner() = default;
    // An owner known by its address, optionally with a handle that expires when it is gone.
    explicit RoutineOwner(const void* key, std::weak_ptr<const void> alive = {})
        : key(key), alive(std::move(alive)), tracked(!IsUntracked(this->alive)) {}

    template <class T>
    static RoutineOwner Of(const T& owner) {
        if constexpr (std::is_same_v<T, RoutineOwner>) {
            return owner;
        } else {
            RoutineOwner result;
            result.key = KeyOf(owner);
            if constexpr (requires {
                              { owner.aliveHandle() } -> std::convertible_to<std::weak_ptr<const void>>;
                          }) {
                result.alive = owner.aliveHandle();
                result.tracked = true;
            }
            if constexpr (std::is_base_of_v<Platform::Object, T>) result.context = &owner;
            return result;
        }
    }

    // The address of the whole object, so that an owner is the same whichever base it is seen through.
    template <class T>
    static const void* KeyOf(const T& owner) {
        if constexpr (std::is_same_v<T, RoutineOwner>)
            return owner.key;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(&owner);
        else
            return &owner;
    }

    bool IsGone() const { return tracked && alive.expired(); }
};

} // namespace Platform::Routines
