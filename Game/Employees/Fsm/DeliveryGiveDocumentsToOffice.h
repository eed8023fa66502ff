#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Employees {

// Starts the hand-over at the target office; "DELIVERY_FINISHED" comes when it has run.
class DeliveryGiveDocumentsToOffice final : public DeliveryFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::Employees
