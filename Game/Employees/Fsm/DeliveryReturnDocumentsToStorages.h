#pragma once

#include "Game/Employees/Fsm/DeliveryFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Employees {

// Puts what the trolley holds back into the storage rooms.
class DeliveryReturnDocumentsToStorages final : public DeliveryFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::Employees
