#pragma once

#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Tells whether the partner's meeting room has a case.
class PartnerHasAssignedCase final : public PartnerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yesEvent, noEvent;
};

} // namespace Tamsel::Brovan::Game::Employees
