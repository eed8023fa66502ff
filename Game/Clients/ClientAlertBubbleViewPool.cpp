/*
 * Hands out alert bubbles by kind, each kind from a pool built on its own template. Spawn and
 * Despawn both find the pool by the alert, so a bubble's kind must not change while it is out, or
 * it would go back to another pool.
 */
#include "Game/Clients/ClientAlertBubbleViewPool.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Game::Clients {

using Brovan::Clients::eClientAlert;

ClientAlertBubbleViewPool::ClientAlertBubbleViewPool(const std::vector<ClientAlertBubbleView*>& templates,
                                                     Platform::Engine::SceneObject& container,
                                                     Platform::DI::DiContainer* injector) {
    for (ClientAlertBubbleView* bubbleTemplate : templates) {
        // Null templates are skipped; their kinds get no pool, and Spawn returns null for them,
        // which callers must expect.
        if (!bubbleTemplate) continue;
        const eClientAlert alert = bubbleTemplate->Alert();
        // Under the given container, which the game keeps across scene loads.
        Platform::Engine::SceneObject& kindContainer =
            container.world().CreateObject(std::string(Name(alert)) + "ClientAlertBubbleViews", &container);
        pools[alert] = std::make_unique<Pool>(*bubbleTemplate, kindContainer, INITIAL_SIZE, injector);
    }
}

Brovan::Clients::IClientAlertBubbleView* ClientAlertBubbleViewPool::Spawn(eClientAlert alert) {
    auto it = pools.find(alert);
    if (it == pools.end()) return nullptr;
    return it->second->Spawn();
}

void ClientAlertBubbleViewPool::Despawn(Brovan::Clients::IClientAlertBubbleView& view) {
    // The pools hold this class only, so a view of another class, or of a kind without a pool, is
    // ignored.
    auto* own = dynamic_cast<ClientAlertBubbleView*>(&view);
    auto it = pools.find(view.Alert());
    if (own && it != pools.end()) it->second->Despawn(own);
}

} // namespace Tamsel::Brovan::Game::Clients
