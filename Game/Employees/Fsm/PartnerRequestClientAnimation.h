#pragma once

#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"
#include "Game/Employees/Fsm/StaffRequestClientAnimation.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the case's client to play an animation.
class PartnerRequestClientAnimation final : public StaffRequestClientAnimation<PartnerFsmBaseAction> {};

} // namespace Tamsel::Brovan::Game::Employees
