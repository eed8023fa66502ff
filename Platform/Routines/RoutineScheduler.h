#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineOwner.h"
#include "Platform/Routines/RoutineState.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::Routines {

// Runs the routines of one world on its main thread. Once a frame, after the Updates (the AfterUpdate phase),
// it runs the work posted to the main thread and then resumes every routine whose wait is over, in the order
// they were started; a routine that ends lets the routines waiting for it go on in the same frame. Waits for
// the end of the frame resume in the EndOfFrame phase, when routines whose owner was destroyed are dropped.
//
// Each world has one, made on first use: RoutineScheduler::Of(world). In the simulated clock every wait is
// decided by the frame count and the frame clock, so a run is the same each time.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine::World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Of(Engine::World& world);
    Engine::World& world() const { return *world_; }

    // Starts `routine` on `owner` and runs its first step before returning. Returns an empty handle, and
    // drops the routine, when the owner has been destroyed or the world is ending.
    template <class Owner>
    RoutineHandle Start(const Owner& owner, Routine routine) {
        return StartOn(RoutineOwner::Of(owner), std::move(routine));
    }
    RoutineHandle StartOn(const RoutineOwner& owner, Routine routine);

    // Stops the routine: a suspended one is dropped at once; one that stops itself (or is stopped while its
    // step runs) ends at its next wait. Stopping what has ended does nothing.
    void Stop(const RoutineHandle& routine);
    template <class Owner>
    void StopAll(const Owner& owner) {
        StopAllOf(RoutineOwner::KeyOf(owner));
    }
    void StopAllOf(const void* ownerKey);

    std::size_t RunningCount() const;
    template <class Owner>
    std::size_t RunningCount(const Owner& owner) const {
        return RunningCountOf(RoutineOwner::KeyOf(owner));
    }
    std::size_t RunningCountOf(const void* ownerKey) const;

private:
    friend struct detail::RoutineState;
    using StatePtr = std::shared_ptr<detail::RoutineState>;

    void AfterUpdate();
    void EndOfFrame();
    bool IsDue(detail::RoutineState& state);
    // Drops a running routine whose owner has gone; true when it did.
    bool Reap(detail::RoutineState& state);
    void Resume(StatePtr state);
    void StopState(detail::RoutineState& state);
    void Finish(detail::RoutineState& state, RoutineStatus status);
    void Compact();

    Engine::World* world_;
    std::vector<StatePtr> routines; // in start order
    int afterUpdateHandler = 0;
    int endOfFrameHandler = 0;
    int iterating = 0;         // passes under way: the list is walked by index, so it is compacted after them
    bool signalRaised = false; // a routine waiting for a routine or a task may go on
    bool ending = false;
};

} // namespace Platform::Routines
