/*
 * Finds a colour by scanning the authored entries in order, so the earliest of several equal keys
 * wins.
 */
#include "Core/Game/Utils/ColorLibrary.h"

namespace Tamsel::Core::Game::Utils {

Platform::Engine::Color ColorLibrary::GetAssociatedColor(std::string_view key) const {
    for (const ColorLibraryNode& node : colors)
        if (node.key == key) return node.color;
    return defaultColor;
}

} // namespace Tamsel::Core::Game::Utils
