#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::UI {

// The root of a drawn UI tree, with its drawing order. Nothing is drawn headless; the order is kept for what
// sorts screens ("UI" layer, higher orders on top).
class Canvas final : public Engine::ClonableComponent<Canvas> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // A nested canvas draws in its own order instead of its parent's.
    bool overrideSorting = false;

    static void DescribeFields(Fields::Fields<Canvas>& f) {
        f("sortingLayerName", &Canvas::sortingLayerName);
        f("sortingOrder", &Canvas::sortingOrder);
        f("overrideSorting", &Canvas::overrideSorting);
    }
};

} // namespace Platform::UI
