/*
 * Has the physics scene sync its transforms when the component is enabled, and when disabled if
 * that scene exists.
 */
#include "Platform/Engine/Rigidbody.h"

#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/World.h"

namespace Platform::Engine {

void Rigidbody::OnEnable() { PhysicsScene::Of(world()).SyncTransforms(); }

void Rigidbody::OnDisable() {
    if (PhysicsScene* physics = world().FindExtension<PhysicsScene>()) physics->SyncTransforms();
}

} // namespace Platform::Engine
