#pragma once

#include "Game/Clients/ClientAlertBubbleView.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Clients {

// The procedure alert: one particle object per procedure type, of which only the client's type is shown.
class ClientProcedureAlertBubbleView
    : public Platform::Engine::ClonableComponent<ClientProcedureAlertBubbleView, ClientAlertBubbleView> {
public:
    struct ProcedureBubble {
        std::string procedureType;
        Platform::Engine::Ref<Platform::Engine::ParticleSystem> particleSystem;

        static void DescribeFields(Platform::Fields::Fields<ProcedureBubble>& f) {
            f("procedureType", &ProcedureBubble::procedureType);
            f("particleSystem", &ProcedureBubble::particleSystem);
        }
    };

    std::vector<ProcedureBubble> procedureBubbles;

    static void DescribeFields(Platform::Fields::Fields<ClientProcedureAlertBubbleView>& f) {
        ClientAlertBubbleView::DescribeFields(f);
        f("procedureBubbles", &ClientProcedureAlertBubbleView::procedureBubbles);
    }

    // The entry of that type becomes the bubble's particles (a type no entry names keeps the earlier ones);
    // every other entry's particles are switched off.
    void Show(const std::string& procedureType) override;
};

} // namespace Tamsel::Brovan::Game::Clients
