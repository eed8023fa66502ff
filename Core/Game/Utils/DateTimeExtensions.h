#pragma once

#include "Platform/Common/DateTime.h"

#include <chrono>

namespace Tamsel::Core::Game::Utils {

// Dates to and from Unix seconds, without any time-zone conversion.
class DateTimeExtensions {
public:
    // Whole seconds from 1970-01-01 00:00:00 to the date, truncated toward zero, as a 32-bit int (which
    // wraps for dates beyond 2038, as the save format does).
    static int ToTimestamp(Platform::DateTime date);
    // 1970-01-01 00:00:00 plus the seconds.
    static Platform::DateTime ToDateTime(int seconds);
    // Midnight of the latest day on or before the date whose weekday is `startDay`.
    static Platform::DateTime StartOfWeek(Platform::DateTime date, std::chrono::weekday startDay);
};

} // namespace Tamsel::Core::Game::Utils
