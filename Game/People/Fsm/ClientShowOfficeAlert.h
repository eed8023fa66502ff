#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"

namespace Tamsel::Brovan::Game::People {

// Shows the procedure alert bubble over the client.
class ClientShowOfficeAlert final : public ClientFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::People
