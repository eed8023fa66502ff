#pragma once

#include "Game/Employees/Fsm/LawyerPlaceClientBase.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the office's client to walk to a free client place of the office.
class LawyerRequestClientMoveToOffice final : public LawyerPlaceClientBase {
protected:
    bool Teleport() const override { return false; }
};

} // namespace Tamsel::Brovan::Game::Employees
