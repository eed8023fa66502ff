/*
 * Converts between dates and Unix seconds and finds the start of a week, all by plain chrono
 * arithmetic.
 */
#include "Core/Game/Utils/DateTimeExtensions.h"

#include <cstdint>

namespace Tamsel::Core::Game::Utils {

int DateTimeExtensions::ToTimestamp(Platform::DateTime date) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds)));
}

Platform::DateTime DateTimeExtensions::ToDateTime(int seconds) { return Platform::DateFromUnixSeconds(seconds); }

Platform::DateTime DateTimeExtensions::StartOfWeek(Platform::DateTime date, std::chrono::weekday startDay) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    // Weekday subtraction works modulo 7: for a Sunday with Monday as `startDay` it gives 6, not
    // -1.
    const std::chrono::days back = std::chrono::weekday(day) - startDay; // 0 to 6 days
    return Platform::DateTime(day - back);
}

} // namespace Tamsel::Core::Game::Utils
