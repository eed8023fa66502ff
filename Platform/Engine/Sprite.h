#pragma once

#include <string>

namespace Platform::Engine {

// An image ready to be shown. Nothing is drawn headless, so it keeps only what callers may ask of it: the
// name of the texture it was made from and its size in pixels.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
};

} // namespace Platform::Engine
