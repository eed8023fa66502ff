#pragma once

#include "Platform/Routines/WaitUntil.h"

#include <functional>
#include <utility>

namespace Platform::Routines {

// `co_await WaitWhile{condition};`: waits, checking once a frame, as long as the condition holds.
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> condition)
        : WaitUntil([condition = std::move(condition)] { return !condition(); }) {}
};

} // namespace Platform::Routines
