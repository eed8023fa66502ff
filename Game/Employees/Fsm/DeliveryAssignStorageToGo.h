#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Makes the next storage room of the trip the target and tells the machine its zone id.
class DeliveryAssignStorageToGo final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName success, noMoreToRetrieve, isFull;
    Platform::Fsm::MachineString storageIdOutput;
};

} // namespace Tamsel::Brovan::Game::Employees
