#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Tells whether the office can start the client's procedure; the machine leaves on the answer.
class LawyerCanStartJob final : public LawyerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yes, no;
};

} // namespace Tamsel::Brovan::Game::Employees
