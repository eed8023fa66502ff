#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineWait.h"

namespace Platform::Routines {

// `co_await NextFrame{};`: resumes after the Updates of the next frame.
struct NextFrame : RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const { waiting.promise().state->WaitNextFrame(); }
    void await_resume() const noexcept {}
};

} // namespace Platform::Routines
