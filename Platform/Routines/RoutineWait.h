#pragma once

namespace Platform::Routines {

// The base of what a routine may wait for besides routines and tasks (NextFrame, WaitForSeconds, ...); a
// routine refuses, at compile time, to await anything else.
struct RoutineWait {};

} // namespace Platform::Routines
