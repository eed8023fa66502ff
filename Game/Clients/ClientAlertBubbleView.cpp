#include "Game/Clients/ClientAlertBubbleView.h"

#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::Clients {

void ClientAlertBubbleView::BindView(Platform::Engine::Transform* parent) {
    Platform::Engine::Transform& own = gameObject().transform();
    if (parent) own.SetParent(parent, false);
    own.localPosition = glm::vec3(0.0f);
    own.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void ClientAlertBubbleView::Show(const std::string&) {
    gameObject().SetActive(true);
    if (Platform::Engine::ParticleSystem* particles = particleSystem.Get()) particles->Play();
}

void ClientAlertBubbleView::Hide() {
    if (Platform::Engine::ParticleSystem* particles = particleSystem.Get(); particles && particles->isPlaying())
        particles->Stop();
    gameObject().SetActive(false);
}

} // namespace Tamsel::Brovan::Game::Clients
