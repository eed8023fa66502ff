/*
 * Pairs a text key with a colour and names both to the field system, so that a list of entries can
 * belong to a described asset.
 */
#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Fields/ColorCodec.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Core::Game::Utils {

// One entry of the colour library.
struct ColorLibraryNode {
    std::string key;
    Platform::Engine::Color color;

    static void DescribeFields(Platform::Fields::Fields<ColorLibraryNode>& f) {
        f("key", &ColorLibraryNode::key);
        f("color", &ColorLibraryNode::color);
    }
};

} // namespace Tamsel::Core::Game::Utils
