/*
 * Keeps calendar time by adding the real time elapsed on the frame clock to a UTC start instant,
 * and finds the local offset for an instant. The frame clock is held by pointer and must outlive
 * this object.
 */
#include "Platform/Engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Platform::Engine {

DeviceClock::DeviceClock(const Time& frameClock)
    : DeviceClock(frameClock,
                  std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()) {}

DeviceClock::DeviceClock(const Time& frameClock, double startUtcUnixSeconds)
    : frameClock(&frameClock), startUtc(startUtcUnixSeconds), startRealtime(frameClock.realtimeSinceStartup()) {}

// Started at 1000.5 with the frame clock at 2.0, it reads 1003.75 once that clock shows 5.25.
double DeviceClock::UtcNowSeconds() const { return startUtc + (frameClock->realtimeSinceStartup() - startRealtime); }

std::int64_t DeviceClock::UtcNowUnixSeconds() const { return static_cast<std::int64_t>(std::trunc(UtcNowSeconds())); }

DateTime DeviceClock::UtcNow() const {
    return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(UtcNowSeconds())));
}

int DeviceClock::LocalOffsetSeconds() const { return LocalOffsetSecondsAt(UtcNowUnixSeconds()); }

int DeviceClock::LocalOffsetSecondsAt(std::int64_t utcUnixSeconds) const {
    if (fixedOffset) return *fixedOffset;
    std::time_t at = static_cast<std::time_t>(utcUnixSeconds);
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    // Seconds east of UTC, with summer time included: 3600 for one hour ahead.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace Platform::Engine
