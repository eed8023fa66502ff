#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Makes the next office of the trip the target and tells the machine its zone id.
class DeliveryAssignOfficeToGo final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName success, empty, error;
    Platform::Fsm::MachineString officeIdOutput;
};

} // namespace Tamsel::Brovan::Game::Employees
