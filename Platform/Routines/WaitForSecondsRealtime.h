#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineWait.h"

namespace Platform::Routines {

// `co_await WaitForSecondsRealtime{s};`: as WaitForSeconds, in real time, which the time scale does not touch.
struct WaitForSecondsRealtime : RoutineWait {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const { waiting.promise().state->WaitRealSeconds(seconds); }
    void await_resume() const noexcept {}
};

} // namespace Platform::Routines
