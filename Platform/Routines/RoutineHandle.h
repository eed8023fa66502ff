#pragma once

#include "Platform/Routines/RoutineState.h"
#include "Platform/Routines/RoutineStatus.h"

#include <memory>
#include <utility>

namespace Platform::Routines {

class RoutineHandle;

namespace detail {
const std::shared_ptr<RoutineState>& StateOf(const RoutineHandle& handle);
}

// Refers to a started routine: to stop it, to ask how it is doing, or to wait for its end from another
// routine (`co_await handle;`). An empty handle refers to nothing (a routine that could not start).
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsValid() const { return state != nullptr; }
    bool IsRunning() const { return Status() == RoutineStatus::Running; }
    // An empty handle reads as Stopped.
    RoutineStatus Status() const {
        if (!state) return RoutineStatus::Stopped;
        if (state->status == RoutineStatus::Running && state->owner.IsGone()) return RoutineStatus::Stopped;
        return state->status;
    }

    bool operator==(const RoutineHandle& other) const { return state == other.state; }

private:
    friend class RoutineScheduler;
    friend const std::shared_ptr<detail::RoutineState>& detail::StateOf(const RoutineHandle& handle);

    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    std::shared_ptr<detail::RoutineState> state;
};

namespace detail {
inline const std::shared_ptr<RoutineState>& StateOf(const RoutineHandle& handle) { return handle.state; }
} // namespace detail

} // namespace Platform::Routines
