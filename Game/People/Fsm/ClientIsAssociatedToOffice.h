#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Tells whether the client belongs to an office, and whether that office is serving it.
class ClientIsAssociatedToOffice final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yes, yesAndIsCurrentClient, no;
};

} // namespace Tamsel::Brovan::Game::People
