#include "Platform/SceneData/EngineComponents.h"

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/MaterialFields.h"

namespace Platform::Fields {

template <>
struct ExternalFields<Engine::BoxCollider> {
    static void DescribeFields(Fields<Engine::BoxCollider>& f) {
        f("isTrigger", &Engine::BoxCollider::isTrigger);
        f("center", &Engine::BoxCollider::center);
        f("size", &Engine::BoxCollider::size);
    }
};

template <>
struct ExternalFields<Engine::Rigidbody> {
    static void DescribeFields(Fields<Engine::Rigidbody>& f) { f("isKinematic", &Engine::Rigidbody::isKinematic); }
};

template <>
struct ExternalFields<Engine::AudioSource> {
    static void DescribeFields(Fields<Engine::AudioSource>& f) { f("volume", &Engine::AudioSource::volume); }
};

template <>
struct ExternalFields<Engine::ParticleSystem> {
    static void DescribeFields(Fields<Engine::ParticleSystem>&) {}
};

template <>
struct ExternalFields<Engine::Renderer> {
    static void DescribeFields(Fields<Engine::Renderer>& f) { f("sharedMaterial", &Engine::Renderer::sharedMaterial); }
};

} // namespace Platform::Fields

namespace Platform::SceneData {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Engine::BoxCollider>("BoxCollider");
    registry.Register<Engine::Rigidbody>("Rigidbody");
    registry.Register<Engine::Renderer>("Renderer");
    registry.Register<Engine::ParticleSystem>("ParticleSystem");
    registry.Register<Engine::AudioSource>("AudioSource");
}

} // namespace Platform::SceneData
