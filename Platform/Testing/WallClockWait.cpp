/*
 * Polls on the steady clock, so changes to the system time do not shift the limit.
 */
#include "Platform/Testing/WallClockWait.h"

#include <thread>

namespace Platform::Testing {

bool WaitOnWallClock(const std::function<bool()>& done, const std::function<void()>& step,
                     std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // Checked after `done`, so a condition met by the last step still counts past the
        // deadline.
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Platform::Testing
