/*
 * Lets a component start and stop routines by passing the calls to the scheduler of its world.
 */
#include "Platform/Routines/ComponentRoutines.h"

#include "Platform/Engine/Component.h"
#include "Platform/Routines/RoutineScheduler.h"

namespace Platform::Routines {

RoutineHandle StartRoutine(const Engine::Component& owner, Routine routine) {
    return RoutineScheduler::Of(owner.world()).Start(owner, std::move(routine));
}

void StopRoutine(const Engine::Component& owner, const RoutineHandle& routine) {
    // The handle picks the routine; owner serves just to find the world, so it must be of the
    // world the routine was started in.
    RoutineScheduler::Of(owner.world()).Stop(routine);
}

void StopAllRoutines(const Engine::Component& owner) { RoutineScheduler::Of(owner.world()).StopAll(owner); }

} // namespace Platform::Routines
