/*
 * A yes-or-no branch for the machine: both events are bound as parameters, and each entry sends
 * exactly one of them.
 */
#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Tells whether the trolley holds documents.
class DeliveryHasStoredElements final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yesEvent, noEvent;
};

} // namespace Tamsel::Brovan::Game::Employees
