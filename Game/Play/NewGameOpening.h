#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Play {

// What a player does first in a new game, done through the calls the menus make: one employee hired for each
// built room that needs one, a lawyer placed in each office without one (a candidate of the draft at its ideal
// salary while the draft offers one, else a lawyer made for the draft and hired), then the main menu, whose
// showing saves. A firm that has hired anybody is no new game: nothing is done.
class NewGameOpening {
public:
    struct Result {
        bool played = false;
        int employeesHired = 0;
        int lawyersPlaced = 0;
        int lawyersFromDraft = 0;
    };

    // `game` is the game scene's container.
    static bool IsNewGame(Platform::DI::DiContainer& game);
    static Result Play(Platform::DI::DiContainer& game);
};

} // namespace Tamsel::Brovan::Game::Play
