#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Employees {

// Lets go of the storage room the worker was bound for.
class DeliveryClearAssociatedStorage final : public DeliveryFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::Employees
