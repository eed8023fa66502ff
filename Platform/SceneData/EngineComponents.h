#pragma once

namespace Platform::SceneData {

class ComponentRegistry;

// The engine's scene components that scene data may name: "BoxCollider" (isTrigger, center, size),
// "Rigidbody" (isKinematic), "Renderer" and "ParticleSystemRenderer" (sharedMaterial, sortingLayerName,
// sortingOrder), "ParticleSystem", "AudioSource" (volume) and "Animator".
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Platform::SceneData
