#pragma once

#include <glm/vec2.hpp>

namespace Platform::Engine {

// One pointer event of the UI, in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    // Where the pointer went down.
    glm::vec2 pressPosition{0.0f};
};

} // namespace Platform::Engine
