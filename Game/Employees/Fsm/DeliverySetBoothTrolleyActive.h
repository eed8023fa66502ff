#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Shows or hides the booth's own trolley.
class DeliverySetBoothTrolleyActive final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineBool active;
};

} // namespace Tamsel::Brovan::Game::Employees
