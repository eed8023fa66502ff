#pragma once

#include "Game/Employees/Fsm/LawyerFsmBaseAction.h"

namespace Tamsel::Brovan::Game::Employees {

// The procedure's job is over: the office is paid and completes it.
class LawyerProcessClient final : public LawyerFsmBaseAction {
public:
    void OnEnter() override;
};

} // namespace Tamsel::Brovan::Game::Employees
