#include "Core/Game/Notifications/DeviceLocalTime.h"

#include "Platform/Engine/DeviceClock.h"

#include <chrono>

namespace Tamsel::Notifications {

namespace {

std::int64_t Seconds(Platform::DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

} // namespace

Platform::DateTime DeviceLocalTime::Now(const Platform::Engine::DeviceClock& clock) {
    return Of(clock, clock.UtcNowUnixSeconds());
}

Platform::DateTime DeviceLocalTime::Of(const Platform::Engine::DeviceClock& clock, std::int64_t utcSeconds) {
    return Platform::DateFromUnixSeconds(utcSeconds + clock.LocalOffsetSecondsAt(utcSeconds));
}

int DeviceLocalTime::OffsetAt(const Platform::Engine::DeviceClock& clock, Platform::DateTime local) {
    const std::int64_t wall = Seconds(local);
    // Twice: the first guess takes today's offset, the second the offset at the instant that guess names.
    const int guess = clock.LocalOffsetSecondsAt(wall - clock.LocalOffsetSeconds());
    return clock.LocalOffsetSecondsAt(wall - guess);
}

} // namespace Tamsel::Notifications
