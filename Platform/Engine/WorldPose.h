#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform::Engine {

class Transform;

// A transform's world position, rotation and scale, composed in one walk up the hierarchy: the values that
// its position(), rotation() and lossyScale() give one by one, each walking again.
struct WorldPose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

WorldPose WorldPoseOf(const Transform& transform);

} // namespace Platform::Engine
