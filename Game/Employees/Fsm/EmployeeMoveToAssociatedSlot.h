#pragma once

#include "Game/Employees/Fsm/EmployeeAssociatedSlotAction.h"

namespace Tamsel::Brovan::Game::Employees {

// Walks an employee to a slot of its own zone.
class EmployeeMoveToAssociatedSlot final : public EmployeeAssociatedSlotAction<Game::People::PeopleMoveToSlotBase> {};

} // namespace Tamsel::Brovan::Game::Employees
