#pragma once

#include <chrono>
#include <functional>

namespace Platform::Testing {

// For tests that talk to a process over a socket: runs `step` (poll a client, step a world) with a short sleep
// between steps until `done` holds or `limit` of wall-clock time has passed. Returns whether it held.
bool WaitOnWallClock(const std::function<bool()>& done, const std::function<void()>& step,
                     std::chrono::milliseconds limit);

} // namespace Platform::Testing
