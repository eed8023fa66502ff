#pragma once

#include "Game/Employees/Fsm/LawyerPlaceClientBase.h"

namespace Tamsel::Brovan::Game::Employees {

// Places the office's client on a free client place of the office at once.
class LawyerForceClientInOffice final : public LawyerPlaceClientBase {
protected:
    bool Teleport() const override { return true; }
};

} // namespace Tamsel::Brovan::Game::Employees
