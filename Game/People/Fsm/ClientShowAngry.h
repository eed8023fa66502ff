#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Modules/Clients/Runtime/Primary/eClientAlert.h"

namespace Tamsel::Brovan::Game::People {

// Shows the alert bubble `alert` over the client.
class ClientShowAngry final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Clients::eClientAlert alert = Clients::eClientAlert::PROCEDURE;
};

} // namespace Tamsel::Brovan::Game::People
