#pragma once

#include <climits>
#include <cmath>

namespace Platform::Engine {

// The engine's float helpers.
struct Mathf {
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Deg2Rad = 0.01745329f;

    // The largest integer not above the value. A value outside the int range, infinite or not a number gives
    // the smallest int, the answer of the processor's own conversion, instead of undefined behaviour.
    static int FloorToInt(double value) {
        const double floored = std::floor(value);
        if (!(floored >= static_cast<double>(INT_MIN) && floored <= static_cast<double>(INT_MAX))) return INT_MIN;
        return static_cast<int>(floored);
    }

    // The value without its fraction (toward zero), saturated at the int range; not a number gives 0.
    static int TruncateToInt(double value) {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
        if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
        return static_cast<int>(value);
    }
};

} // namespace Platform::Engine
