#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/Clients/ClientAlertBubbleView.h"
#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleViewPool.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Clients {

// One pool of bubbles per alert kind, each under its own container "<KIND>ClientAlertBubbleViews" below the
// given one, kept across scene loads; a later template of a kind replaces the earlier one's pool.
class ClientAlertBubbleViewPool : public Brovan::Clients::IClientAlertBubbleViewPool {
public:
    static constexpr int INITIAL_SIZE = 2;

    ClientAlertBubbleViewPool(const std::vector<ClientAlertBubbleView*>& templates,
                              Platform::Engine::SceneObject& container, Platform::DI::DiContainer* injector);

    Brovan::Clients::IClientAlertBubbleView* Spawn(Brovan::Clients::eClientAlert alert) override;
    void Despawn(Brovan::Clients::IClientAlertBubbleView& view) override;

private:
    using Pool = Frameworks::Pools::InternalPool<ClientAlertBubbleView>;
    std::map<Brovan::Clients::eClientAlert, std::unique_ptr<Pool>> pools;
};

} // namespace Tamsel::Brovan::Game::Clients
