#pragma once

namespace Tamsel::Brovan::Game::Tutorial {

// Flags a tutorial (or a dialog script) raises to bend another feature's rule while it guides the player.
enum class eTutorialLock {
    MAIN_MENU = 0,
    // Every salary offer of the lawyer draft is taken.
    ALWAYS_HIRE_LAWYER = 1,
    // Every lawyer checked by the season's procedures becomes seasonal.
    FORCE_SEASONAL_LAWYER = 2,
};

} // namespace Tamsel::Brovan::Game::Tutorial
