#pragma once

#include "Platform/Engine/Color32.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::Engine {

// A colour of four floats, each 0 to 1 in normal use.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// Each channel clamped to 0..1 and rounded to the nearest of 256 steps.
inline Color32 ToColor32(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
inline Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

} // namespace Platform::Engine
