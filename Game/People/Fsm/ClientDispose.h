#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"

namespace Tamsel::Brovan::Game::People {

// Takes the client out of the clients registry, which removes it from the people registry.
class ClientDispose final : public ClientFsmBaseAction {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

private:
    Clients::IClientsSystem* clients = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
