/*
 * Leaves only the particles of the asked procedure type switched on, then lets the base bubble
 * play them.
 */
#include "Game/Clients/ClientProcedureAlertBubbleView.h"

namespace Tamsel::Brovan::Game::Clients {

void ClientProcedureAlertBubbleView::Show(const std::string& procedureType) {
    for (ProcedureBubble& entry : procedureBubbles) {
        // Resolved before any switching, so that a copy toggles its own objects and not its
        // template's.
        Platform::Engine::ParticleSystem* particles = OwnParticles(entry.particleSystem);
        if (!particles) continue;
        const bool chosen = entry.procedureType == procedureType;
        particles->gameObject().SetActive(chosen);
        // Set before the base Show, which plays whatever this names. If two entries share a type,
        // the last one wins.
        if (chosen) particleSystem = entry.particleSystem;
    }
    ClientAlertBubbleView::Show(procedureType);
}

} // namespace Tamsel::Brovan::Game::Clients
