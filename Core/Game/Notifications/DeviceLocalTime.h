#pragma once

#include "Platform/Common/DateTime.h"

#include <cstdint>

namespace Platform::Engine {
class DeviceClock;
}

namespace Tamsel::Notifications {

// The device clock's wall-clock time, as notifications are set in it.
class DeviceLocalTime {
public:
    static Platform::DateTime Now(const Platform::Engine::DeviceClock& clock);
    // The wall-clock time of a UTC instant (Unix seconds).
    static Platform::DateTime Of(const Platform::Engine::DeviceClock& clock, std::int64_t utcSeconds);
    // The device's offset from UTC at a wall-clock time (one of the two where summer time repeats an hour).
    static int OffsetAt(const Platform::Engine::DeviceClock& clock, Platform::DateTime local);
};

} // namespace Tamsel::Notifications
