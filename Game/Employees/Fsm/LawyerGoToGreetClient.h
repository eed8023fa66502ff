#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Meets the office's client at the office's talk point nearest to it.
class LawyerGoToGreetClient final : public LawyerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName clientNotFound, zoneNotFound, noTalkPointAvailable, clientSlotNotFound;
};

} // namespace Tamsel::Brovan::Game::Employees
