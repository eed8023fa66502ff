/*
 * Keeps one process-wide screen state that the getters read and the setters change. A new size
 * also resets the safe area to the full screen, so a caller wanting a smaller area sets the
 * resolution first. Both of those setters step the version even when the values stay the same; a
 * density change does not.
 */
#include "Platform/Engine/Screen.h"

#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Platform::Engine {

namespace {

struct State {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
    std::uint64_t version = 1;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
Rect Screen::safeArea() { return Current().safeArea; }
std::uint64_t Screen::version() { return Current().version; }

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("#Engine# A screen of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is refused; it stays as it was");
        return;
    }
    State& s = Current();
    s.width = width;
    s.height = height;
    s.safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    ++s.version;
}

void Screen::SetDpi(float dpi) {
    // The negated test also refuses NaN, which compares false with everything.
    if (!(dpi > 0.0f)) {
        Log::Error("#Engine# A screen density of " + std::to_string(dpi) + " dots per inch is refused");
        return;
    }
    Current().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
    State& s = Current();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float x0 = std::clamp(area.xMin(), 0.0f, w), y0 = std::clamp(area.yMin(), 0.0f, h);
    // The far corner is clamped from the near one, so the size cannot go negative: on a 1080 wide
    // screen, x from 1200 to 1300 becomes 1080 to 1080, an empty area.
    const float x1 = std::clamp(area.xMax(), x0, w), y1 = std::clamp(area.yMax(), y0, h);
    s.safeArea = Rect::MinMax({x0, y0}, {x1, y1});
    ++s.version;
}

void Screen::Reset() {
    // Carried over the reset, because falling back to 1 could match a version a layout has already
    // seen.
    const std::uint64_t next = Current().version + 1;
    Current() = State{};
    Current().version = next;
}

} // namespace Platform::Engine
