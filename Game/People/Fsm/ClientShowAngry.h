#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"

namespace Tamsel::Brovan::Game::People {

// Shows the alert bubble `alert` over the client.
class ClientShowAngry final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Zones::eClientAlert alert = Zones::eClientAlert::PROCEDURE;
};

} // namespace Tamsel::Brovan::Game::People
