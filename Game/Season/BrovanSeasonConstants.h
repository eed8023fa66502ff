#pragma once

namespace Tamsel::Brovan::Game::Season {

// The kinds of prize a season's track steps give.
struct BrovanSeasonConstants {
    static constexpr const char* PRIZE_TYPE_CLUE = "clue";
    static constexpr const char* PRIZE_TYPE_SKILL = "skill";
    static constexpr const char* PRIZE_TYPE_ENERGY = "energy";
    static constexpr const char* PRIZE_TYPE_COINS = "gems";
    static constexpr const char* PRIZE_TYPE_MONEY = "money";
};

} // namespace Tamsel::Brovan::Game::Season
