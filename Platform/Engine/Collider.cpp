#include "Platform/Engine/Collider.h"

#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/WorldPose.h"

namespace Platform::Engine {

Bounds Collider::ComputeBounds() const {
    const WorldPose pose = WorldPoseOf(transform());
    return BoundsAt(pose.position, pose.rotation, pose.scale);
}

void Collider::OnEnable() { PhysicsScene::Of(world()).Add(*this); }

void Collider::OnDisable() {
    // While the world ends its physics scene may be gone already.
    if (PhysicsScene* physics = world().FindExtension<PhysicsScene>()) physics->Remove(*this);
}

} // namespace Platform::Engine
