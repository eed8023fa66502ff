#pragma once

namespace Platform::SceneData {

class ComponentRegistry;

// The engine's scene components that scene data may name: "BoxCollider" (isTrigger, center, size),
// "Rigidbody" (isKinematic) and "Renderer" (sharedMaterial).
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Platform::SceneData
