/*
 * Hangs the effect under a zone's pivot and runs its particles along with the object's active
 * state.
 */
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFx.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Zones {

void ZoneMoneyFx::BindView(Platform::Engine::Transform* pivot) {
    if (!pivot) return;
    Platform::Engine::Transform& own = transform();
    own.SetParent(pivot, false);
    // Set after SetParent, since local values are relative to the new parent; the scale is left
    // alone.
    own.localPosition = glm::vec3(0.0f);
    own.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void ZoneMoneyFx::Show() {
    gameObject().SetActive(true);
    if (Platform::Engine::ParticleSystem* particles = Particles()) particles->Play();
}

void ZoneMoneyFx::Hide() {
    if (Platform::Engine::ParticleSystem* particles = Particles(); particles && particles->isPlaying())
        particles->Stop();
    gameObject().SetActive(false);
}

// Looked up on each call; when null, Show and Hide only switch the object.
Platform::Engine::ParticleSystem* ZoneMoneyFx::Particles() const {
    return gameObject().GetComponent<Platform::Engine::ParticleSystem>();
}

} // namespace Tamsel::Brovan::Zones
