#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineWait.h"

namespace Platform::Routines {

// `co_await WaitForSeconds{s};`: resumes in the first later frame by which `s` seconds of game time have
// passed. Game time follows the time scale: at scale 0 it never passes.
struct WaitForSeconds : RoutineWait {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const { waiting.promise().state->WaitGameSeconds(seconds); }
    void await_resume() const noexcept {}
};

} // namespace Platform::Routines
