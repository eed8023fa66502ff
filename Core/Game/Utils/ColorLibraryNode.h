#pragma once

#include "Platform/Engine/Color.h"

#include <string>

namespace Tamsel::Core::Game::Utils {

// One entry of the colour library.
struct ColorLibraryNode {
    std::string key;
    Platform::Engine::Color color;
};

} // namespace Tamsel::Core::Game::Utils
