#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

#include <memory>

namespace Tamsel::Brovan::Game::Employees {

// Takes the documents at the target storage room and answers when the worker is done; it does not finish by
// itself, so the machine waits for the answer.
class DeliveryGetDocumentsFromStorage final : public DeliveryFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;
    void OnExit() override;

    Platform::Fsm::EventName success, isFull, storageNotFound;

private:
    // The worker's answer counts only while this state is still the one that asked.
    std::shared_ptr<const DeliveryGetDocumentsFromStorage*> asking;
};

} // namespace Tamsel::Brovan::Game::Employees
