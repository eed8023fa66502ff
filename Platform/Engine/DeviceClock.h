#pragma once

#include "Platform/Common/DateTime.h"
#include "Platform/Engine/Time.h"

#include <cstdint>
#include <optional>

namespace Platform::Engine {

// The device's calendar clock. The UTC time is read from the system once, when the clock is made, and then
// advanced by the engine's real-time clock (monotonic; simulated in a headless run), so that moving the system
// clock while the game runs does not move the game's time, and a fast headless run ages as its frames say.
class DeviceClock {
public:
    explicit DeviceClock(const Time& frameClock);
    // A clock that starts at a chosen UTC instant, for tests and tools.
    DeviceClock(const Time& frameClock, double startUtcUnixSeconds);

    // Seconds since 1970-01-01 00:00:00 UTC, with fractions.
    double UtcNowSeconds() const;
    // The same, cut to whole seconds toward zero.
    std::int64_t UtcNowUnixSeconds() const;
    DateTime UtcNow() const;

    // Local time minus UTC, in seconds, now: the system's zone unless a fixed offset was set.
    int LocalOffsetSeconds() const;
    // The same at another instant (a delivery time ahead, a date behind): the system's zone follows its rules
    // for that instant (summer time); a fixed offset is the same at every instant.
    int LocalOffsetSecondsAt(std::int64_t utcUnixSeconds) const;
    void SetLocalOffsetSeconds(std::optional<int> offset) { fixedOffset = offset; }

private:
    const Time* frameClock;
    double startUtc;
    double startRealtime;
    std::optional<int> fixedOffset;
};

} // namespace Platform::Engine
