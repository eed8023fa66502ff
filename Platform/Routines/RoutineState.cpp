/*
 * Keeps the record of what a suspended routine waits for. Each wait method goes through Begin,
 * which wipes the previous wait, and some then add a deadline or condition; the scheduler reads
 * these fields to decide when to resume the routine.
 */
#include "Platform/Routines/RoutineState.h"

#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"

namespace Platform::Routines::detail {

void RoutineState::Begin(WaitKind kind) {
    const Engine::Time& time = scheduler->world().time();
    wait = kind;
    ++serial;
    waitFrame = time.frameCount();
    deadline = 0.0;
    condition = nullptr;
    signalled = false;
    waitError = nullptr;
}

void RoutineState::WaitNextFrame() { Begin(WaitKind::NextFrame); }

void RoutineState::WaitGameSeconds(double seconds) {
    Begin(WaitKind::GameTime);
    deadline = scheduler->world().time().time() + seconds;
}

void RoutineState::WaitRealSeconds(double seconds) {
    Begin(WaitKind::RealTime);
    deadline = scheduler->world().time().realtimeSinceStartup() + seconds;
}

void RoutineState::WaitUntil(std::function<bool()> until) {
    Begin(WaitKind::Until);
    condition = std::move(until);
}

void RoutineState::WaitEndOfFrame() { Begin(WaitKind::EndOfFrame); }

std::uint64_t RoutineState::WaitSignal() {
    Begin(WaitKind::Signal);
    return serial;
}

void RoutineState::Signal(std::uint64_t forSerial) {
    // A late signal is dropped: one sent for serial 3 does nothing once the routine has begun wait
    // 4, has been resumed or has ended.
    if (status != RoutineStatus::Running || wait != WaitKind::Signal || serial != forSerial) return;
    signalled = true;
    if (scheduler) scheduler->signalRaised = true;
}

void RoutineState::RaiseWaitError() {
    // The exchange empties waitError first, so the same failure is raised once.
    if (std::exception_ptr failed = std::exchange(waitError, nullptr)) std::rethrow_exception(failed);
}

} // namespace Platform::Routines::detail
