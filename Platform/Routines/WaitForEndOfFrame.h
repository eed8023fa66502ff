#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineWait.h"

namespace Platform::Routines {

// `co_await WaitForEndOfFrame{};`: resumes at the end of this frame, after its destructions (of the next
// frame when waited for between frames or at the end of a frame).
struct WaitForEndOfFrame : RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const { waiting.promise().state->WaitEndOfFrame(); }
    void await_resume() const noexcept {}
};

} // namespace Platform::Routines
