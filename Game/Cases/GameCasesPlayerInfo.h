/*
 * Gives the cases module a constant prestige of 1, independent of any player state.
 */
#pragma once

#include "Modules/Cases/Runtime/Secondary/IPlayerInfo.h"

namespace Tamsel::Brovan::Game::Cases {

class GameCasesPlayerInfo : public Brovan::Cases::IPlayerInfo {
public:
    int GetCurrentPrestige() const override { return 1; }
};

} // namespace Tamsel::Brovan::Game::Cases
