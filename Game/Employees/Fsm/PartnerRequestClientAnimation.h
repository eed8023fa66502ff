#pragma once

#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the case's client to play an animation.
class PartnerRequestClientAnimation final : public PartnerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString animationName;
    Platform::Fsm::MachineBool isOneShot;
    Platform::Fsm::EventName clientNotFound;
};

} // namespace Tamsel::Brovan::Game::Employees
