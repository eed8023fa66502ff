#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::Play {

// What a player does first in a new game, tapped by name on the canvas as a finger would: the HUD's employees
// button and each row's hire button until the built rooms have their staff; then, for each built office without
// a lawyer, the HUD's lawyers button and an offer to the draft's candidate of the lowest ideal salary (the first
// among equals; its page swiped to, the offer raised to that salary), the office tapped in the city, its assign
// button and the lawyer's card. Each menu opened is closed again, so that the next tap reaches the HUD, whose
// showing saves. A tap that does not reach its button stops the opening and says why. A firm that has hired
// anybody is no new game: nothing is done.
class NewGameOpening {
public:
    struct Result {
        bool played = false;
        int employeesHired = 0;
        int lawyersPlaced = 0;
        int lawyersFromDraft = 0;
        // Each tap in turn: "<path>: tapped <receiver>", or for the city "zone:<id>: opened <menu>".
        std::vector<std::string> taps;
        // Empty unless a tap missed: its path and what took it ("blocked by <path>", "filtered", "inactive"...).
        std::string failure;
        // The game restarted under the taps (a server's reply): the opening stopped there, and the container it
        // was given is gone.
        bool interrupted = false;
    };

    // `game` is the game scene's container.
    static bool IsNewGame(Platform::DI::DiContainer& game);
    // Steps the world's frames while it taps.
    static Result Play(Platform::Engine::World& world, Platform::DI::DiContainer& game);

    // Where a finger on that zone's room goes on the screen, through the city's camera (from above the room's
    // box); none, with why, when the city has no such zone or no camera.
    static std::optional<glm::vec2> ZoneTapPoint(Platform::DI::DiContainer& game, const std::string& zoneId,
                                                 std::string& why);
};

} // namespace Tamsel::Brovan::Game::Play
