#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Platform::Engine {

// A box aligned with the world axes, by its corners.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }

    // Touching faces count as overlapping.
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    float SqrDistance(const glm::vec3& point) const {
        const glm::vec3 nearest = glm::clamp(point, min, max);
        const glm::vec3 d = point - nearest;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};

} // namespace Platform::Engine
