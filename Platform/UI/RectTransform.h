#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <glm/vec2.hpp>

namespace Platform::UI {

// The layout box of a UI element: its size and its position relative to its parent's centre (its anchors
// sit at the centre). A canvas's own box is the screen's size.
class RectTransform final : public Engine::ClonableComponent<RectTransform> {
public:
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};

    static void DescribeFields(Fields::Fields<RectTransform>& f) {
        f("anchoredPosition", &RectTransform::anchoredPosition);
        f("size", &RectTransform::size);
    }
};

} // namespace Platform::UI
