#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Platform::Engine {

// A volume of the physics scene (PhysicsScene). A trigger takes no part in collisions: it reports the
// colliders that begin and stop touching it (OnTriggerEnter, OnTriggerExit). A collider counts only while it
// is live, on its object's layer.
class Collider : public Component {
public:
    bool isTrigger = false;

    // Where the collider stands now, as a box aligned with the world axes.
    Bounds ComputeBounds() const;
    // The same for its object at that world pose.
    virtual Bounds BoundsAt(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;

    // The physics scene's bookkeeping.
    std::uint64_t physicsId = 0;
    bool moving = false;             // on an object with a Rigidbody, or below one
    Bounds bounds;                   // a still collider's place (a moving one's stands in the physics scene)
    std::vector<Collider*> contacts; // by physicsId
};

} // namespace Platform::Engine
