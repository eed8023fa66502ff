#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks whether a storage room is worth a trip, leaving the target as it is.
class DeliveryShouldGoRetrieve final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yes, no;
};

} // namespace Tamsel::Brovan::Game::Employees
