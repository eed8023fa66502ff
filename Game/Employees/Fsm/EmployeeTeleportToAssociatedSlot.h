#pragma once

#include "Game/Employees/Fsm/EmployeeAssociatedSlotAction.h"

namespace Tamsel::Brovan::Game::Employees {

// Places an employee on a slot of its own zone.
class EmployeeTeleportToAssociatedSlot final
    : public EmployeeAssociatedSlotAction<Game::People::PeopleTeleportToSlotBase> {};

} // namespace Tamsel::Brovan::Game::Employees
