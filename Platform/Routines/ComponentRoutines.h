#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Platform::Engine {
class Component;
}

namespace Platform::Routines {

// The engine's shorthands on a component, through its world's scheduler. The component is the owner: its
// routines end when it is destroyed.
RoutineHandle StartRoutine(const Engine::Component& owner, Routine routine);
void StopRoutine(const Engine::Component& owner, const RoutineHandle& routine);
void StopAllRoutines(const Engine::Component& owner);

} // namespace Platform::Routines
