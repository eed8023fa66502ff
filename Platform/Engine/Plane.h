#pragma once

#include <glm/vec3.hpp>

namespace Platform::Engine {

// A plane given by its normal and its distance along the normal.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

} // namespace Platform::Engine
