#pragma once

#include "Game/Balance/IBrovanBalanceService.h"

namespace Tamsel::Brovan::Game::Balance {

// Stand-in until the salaries land: nothing is paid.
class DefaultBrovanBalanceService : public IBrovanBalanceService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Game::Balance
