#pragma once

#include "Core/Game/Utils/ColorLibraryNode.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Core::Game::Utils {

// A settings asset of colours by key; the entries are authored.
class ColorLibrary : public IColorLibrary {
public:
    Platform::Engine::Color defaultColor = Platform::Engine::Color::white();
    std::vector<ColorLibraryNode> colors;

    static void DescribeFields(Platform::Fields::Fields<ColorLibrary>& f) {
        f("defaultColor", &ColorLibrary::defaultColor);
        f("colors", &ColorLibrary::colors);
    }

    // The colour of the first entry whose key is exactly `key` (case counts); the default colour when none is.
    Platform::Engine::Color GetAssociatedColor(std::string_view key) const override;
};

} // namespace Tamsel::Core::Game::Utils
