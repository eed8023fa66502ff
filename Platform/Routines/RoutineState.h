#pragma once

#include "Platform/Routines/RoutineOwner.h"
#include "Platform/Routines/RoutineStatus.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Routines {

class RoutineScheduler;

namespace detail {

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Signal, EndOfFrame };

// One started routine as the scheduler keeps it: its frames, its owner, what it waits for and who waits for
// it. Handles share it, so that its outcome can be read after its frames are gone.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineScheduler* scheduler = nullptr;
    RoutineOwner owner;
    std::coroutine_handle<> top;     // the outermost frame, owned here
    std::coroutine_handle<> current; // the innermost frame: the one to resume
    RoutineStatus status = RoutineStatus::Running;
    bool resuming = false;
    bool stopRequested = false; // stopped while it was running: ends when it next suspends
    std::exception_ptr error;   // what ended the outermost frame

    WaitKind wait = WaitKind::None;
    std::uint64_t serial = 0; // counts the waits, so that a late signal cannot end a later wait
    std::int64_t waitFrame = 0;
    double deadline = 0.0;
    std::function<bool()> condition;
    bool signalled = false;
    std::exception_ptr waitError; // a condition that failed while the scheduler checked it
    std::vector<std::pair<std::weak_ptr<RoutineState>, std::uint64_t>> waiters;

    void WaitNextFrame();
    void WaitGameSeconds(double seconds);
    void WaitRealSeconds(double seconds);
    void WaitUntil(std::function<bool()> condition);
    void WaitEndOfFrame();
    // Waits until Signal(serial) with the returned serial.
    std::uint64_t WaitSignal();
    void Signal(std::uint64_t forSerial);
    // Raises, inside the routine, the error of a condition that failed between frames.
    void RaiseWaitError();

private:
    void Begin(WaitKind kind);
};

} // namespace detail
} // namespace Platform::Routines
