#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Platform {

// A span of time counted in ticks of 100 nanoseconds, the resolution dates and durations are kept in.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A calendar date and time, counted in ticks from 1970-01-01 00:00:00. Dates carry no time zone: whoever makes
// one decides whether it is UTC or local, and conversions between dates and numbers never shift it.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// The date `seconds` whole seconds after 1970-01-01 00:00:00.
inline DateTime DateFromUnixSeconds(std::int64_t seconds) { return DateTime(std::chrono::seconds(seconds)); }

} // namespace Platform
