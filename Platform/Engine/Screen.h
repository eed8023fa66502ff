#pragma once

#include "Platform/Engine/Rect.h"

#include <cstdint>

namespace Platform::Engine {

// The screen the game is shown on: its size in pixels, its density and the safe area (the part that no
// notch or rounded corner covers), in pixels from the bottom-left corner. Nothing is shown headless, so the
// runner and tests set it; a phone in portrait, 1080 x 1920 at 440 dots per inch, unless told otherwise.
// Process-wide, main thread only.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 440.0f;

    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();

    // A size below one pixel is refused (logged); the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    // A density that is not above zero is refused (logged).
    static void SetDpi(float dpi);
    // Kept within the screen.
    static void SetSafeArea(const Rect& area);
    // Back to the defaults.
    static void Reset();

    // Changes with every change of the size or the safe area, so that layouts can tell when to run again.
    static std::uint64_t version();
};

} // namespace Platform::Engine
