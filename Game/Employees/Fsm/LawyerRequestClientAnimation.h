#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"
#include "Game/Employees/Fsm/StaffRequestClientAnimation.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the office's client to play an animation.
class LawyerRequestClientAnimation final : public StaffRequestClientAnimation<LawyerFsmBaseAction> {};

} // namespace Tamsel::Brovan::Game::Employees
