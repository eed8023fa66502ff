#pragma once

#include <glm/vec3.hpp>

namespace Platform::Engine {

// The physics settings the game reads. Main thread only.
class Physics {
public:
    // The acceleration of falling bodies; (0, -9.81, 0) unless set.
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& value);
};

} // namespace Platform::Engine
