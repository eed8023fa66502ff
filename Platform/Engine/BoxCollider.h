#pragma once

#include "Platform/Engine/Collider.h"

#include <glm/vec3.hpp>

namespace Platform::Engine {

// A box in its object's space: `center` and `size` are scaled, turned and moved with the object. The physics
// stand-in tests it by the world-aligned box around it.
class BoxCollider : public ClonableComponent<BoxCollider, Collider> {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds BoundsAt(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) const override;
};

} // namespace Platform::Engine
