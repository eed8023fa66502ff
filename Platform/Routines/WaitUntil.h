#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineWait.h"

#include <functional>
#include <utility>

namespace Platform::Routines {

// `co_await WaitUntil{condition};`: goes on at once when the condition holds, else checks it once a frame,
// after the Updates. An error raised by the condition is raised in the routine.
struct WaitUntil : RoutineWait {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle waiting) {
        state = waiting.promise().state;
        state->WaitUntil(condition);
    }
    void await_resume() const {
        if (state) state->RaiseWaitError();
    }

private:
    detail::RoutineState* state = nullptr;
};

} // namespace Platform::Routines
