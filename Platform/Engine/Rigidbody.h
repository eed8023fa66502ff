#pragma once

#include "Platform/Engine/Component.h"

namespace Platform::Engine {

// Marks its object, and the objects below it, as moving in the physics scene: their colliders' contacts are
// worked out again in each frame they have moved. Colliders without one stand still; the scene takes their
// place once (PhysicsScene::SyncTransforms after moving one). No forces act on it headless.
class Rigidbody : public ClonableComponent<Rigidbody> {
public:
    bool isKinematic = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform::Engine
