#pragma once

#include "Game/Investigation/ISpendGems.h"

namespace Tamsel::Brovan::Game::Investigation {

// Stand-in until the purchases facade, which asks the server and hears its answer: no spend is made, so none
// succeeds and nothing is finished on gems that were never taken (logged).
class DefaultSpendGems : public ISpendGems {
public:
    void SpendGems(int gems, std::function<void()> onSuccess) override;
};

} // namespace Tamsel::Brovan::Game::Investigation
