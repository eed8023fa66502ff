#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Platform {

// Whole numbers that rows, saves and bonuses can carry past the 32-bit range are held at its ends rather than
// wrapped (a signed overflow is undefined, and a wrapped capacity or count turns negative).

constexpr std::int32_t SaturateInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The sum of a few 32-bit numbers (taken in 64 bits, where they cannot overflow), held to the 32-bit range.
template <std::same_as<std::int32_t>... Rest>
constexpr std::int32_t SaturatingAdd(std::int32_t first, Rest... rest) {
    return SaturateInt32((std::int64_t{first} + ... + std::int64_t{rest}));
}

constexpr std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) {
    return SaturateInt32(std::int64_t{a} - std::int64_t{b});
}

// The whole part of a number (toward zero), held to the 32-bit range; 0 for not a number.
inline std::int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace Platform
