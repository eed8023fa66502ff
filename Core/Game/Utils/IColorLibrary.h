#pragma once

#include "Platform/Engine/Color.h"

#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Colours of the UI by text key.
class IColorLibrary {
public:
    virtual ~IColorLibrary() = default;
    virtual Platform::Engine::Color GetAssociatedColor(std::string_view key) const = 0;
};

} // namespace Tamsel::Core::Game::Utils
