#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Modules/Zones/Runtime/Secondary/IFsmClient.h"

namespace Tamsel::Brovan::Game::People {

// Takes the client out of the clients registry, which removes it from the people registry.
class ClientDispose final : public ClientFsmBaseAction {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

private:
    Zones::IFsmClientsRegistry* clients = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
