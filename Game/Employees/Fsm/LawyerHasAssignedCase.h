#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Tells whether the lawyer's office has a client.
class LawyerHasAssignedCase final : public LawyerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yesEvent, noEvent;
};

} // namespace Tamsel::Brovan::Game::Employees
