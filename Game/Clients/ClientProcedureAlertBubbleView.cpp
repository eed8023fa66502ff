#include "Game/Clients/ClientProcedureAlertBubbleView.h"

namespace Tamsel::Brovan::Game::Clients {

void ClientProcedureAlertBubbleView::Show(const std::string& procedureType) {
    for (const ProcedureBubble& entry : procedureBubbles) {
        Platform::Engine::ParticleSystem* particles = entry.particleSystem.Get();
        if (!particles) continue;
        const bool chosen = entry.procedureType == procedureType;
        particles->gameObject().SetActive(chosen);
        if (chosen) particleSystem = entry.particleSystem;
    }
    ClientAlertBubbleView::Show(procedureType);
}

} // namespace Tamsel::Brovan::Game::Clients
