#pragma once

#include <string_view>

namespace Platform::Engine {

// The sorting layers that canvases and renderers draw in, lowest first: "Default", then "UI".
class SortingLayer {
public:
    // The layer's place in the drawing order (0 for "Default", 1 for "UI"); an unknown name draws as "Default".
    static int GetLayerValueFromName(std::string_view name) { return name == "UI" ? 1 : 0; }
    static bool IsKnown(std::string_view name) { return name == "Default" || name == "UI"; }
};

} // namespace Platform::Engine
