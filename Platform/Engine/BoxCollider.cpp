/*
 * Computes the world-aligned box around a scaled, turned and moved box, with a shortcut for the
 * identity rotation.
 */
#include "Platform/Engine/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace Platform::Engine {

Bounds BoxCollider::BoundsAt(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) const {
    // The absolute value keeps min below max under a mirroring scale.
    const glm::vec3 half = glm::abs(size * scale) * 0.5f;
    // Most colliders stand unturned: no matrix then.
    if (rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        const glm::vec3 middle = position + center * scale;
        return Bounds{middle - half, middle + half};
    }
    const glm::vec3 middle = position + rotation * (center * scale);
    const glm::mat3 turn = glm::mat3_cast(rotation);
    glm::vec3 extent(0.0f);
    // Each matrix column is a turned box axis, and its absolute parts add up to the reach: half
    // sizes of 1 turned 45 degrees about y reach about 1.41 on x and z.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(turn[axis]) * half[axis];
    return Bounds{middle - extent, middle + extent};
}

} // namespace Platform::Engine
