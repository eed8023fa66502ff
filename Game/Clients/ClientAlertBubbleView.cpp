/*
 * Shows and hides an alert bubble and makes each copy play its own particles. A copy starts with a
 * reference into its template and remembers the template's object; Show and Hide go through
 * OwnParticles, which points the reference at the copy's own child on first use.
 */
#include "Game/Clients/ClientAlertBubbleView.h"

#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::Clients {

ClientAlertBubbleView::ClientAlertBubbleView(const ClientAlertBubbleView& other)
    : ClonableComponent(other), IClientAlertBubbleView(other), clientAlert(other.clientAlert),
      particleSystem(other.particleSystem), copiedFrom(&other.gameObject()) {}

Platform::Engine::ParticleSystem* ClientAlertBubbleView::OwnParticles(
    Platform::Engine::Ref<Platform::Engine::ParticleSystem>& particles) {
    Platform::Engine::ParticleSystem* named = particles.Get();
    Platform::Engine::SceneObject* original = copiedFrom.Get();
    // A bubble that was not copied keeps its reference as it is, even to particles outside itself.
    if (!named || !original) return named;
    Platform::Engine::SceneObject& own = gameObject();
    Platform::Engine::SceneObject& holder = named->gameObject();
    // Already within this bubble, as after an earlier call, so no path has to be worked out again.
    if (&holder == &own || holder.IsChildOf(own)) return named;
    // The place below the template is repeated below the copy: particles on the template's child
    // "Particles" lead to the copy's child "Particles". If no such object or component is found,
    // the reference becomes null and the bubble shows without particles.
    const auto path = Platform::Engine::ChildPathBelow(*original, &holder);
    Platform::Engine::SceneObject* mine = path ? Platform::Engine::FollowChildPath(own, *path) : nullptr;
    particles = mine ? mine->GetComponent<Platform::Engine::ParticleSystem>() : nullptr;
    return particles.Get();
}

void ClientAlertBubbleView::BindView(Platform::Engine::Transform* parent) {
    Platform::Engine::Transform& own = gameObject().transform();
    if (parent) own.SetParent(parent, false);
    // Position and rotation are reset even when no parent is given; the scale is left alone. The
    // quaternion takes w first, so this is no rotation.
    own.localPosition = glm::vec3(0.0f);
    own.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void ClientAlertBubbleView::Show(const std::string&) {
    gameObject().SetActive(true);
    if (Platform::Engine::ParticleSystem* particles = OwnParticles(particleSystem)) particles->Play();
}

void ClientAlertBubbleView::Hide() {
    if (Platform::Engine::ParticleSystem* particles = OwnParticles(particleSystem); particles && particles->isPlaying())
        particles->Stop();
    gameObject().SetActive(false);
}

} // namespace Tamsel::Brovan::Game::Clients
