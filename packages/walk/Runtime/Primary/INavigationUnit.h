#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Platform::Engine {
class Transform;
}
namespace Platform::PathFinding {
class PathRequester;
}

namespace Tamsel::Walk {

// What the walk module moves: a walking character's view. The module reads Speed at every segment it builds
// and writes it in ApplyNewSpeed; it places the unit through its Transform.
class INavigationUnit {
public:
    virtual ~INavigationUnit() = default;

    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& value) = 0;
    virtual glm::quat Rotation() const = 0;
    virtual void SetRotation(const glm::quat& value) = 0;
    // World units per second; positive.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    // Degrees per second.
    virtual float RotationSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool value) = 0;
    virtual Platform::Engine::Transform& Transform() const = 0;
    // The unit's path requester; nullptr when it has none (it then walks only given points).
    virtual Platform::PathFinding::PathRequester* PathRequester() const = 0;
};

} // namespace Tamsel::Walk
