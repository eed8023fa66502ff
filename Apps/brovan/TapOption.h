#pragma once

#include <string>

namespace Platform::Engine {
class World;
}

namespace Brovan::App {

// The runner's --tap: a finger on the screen as a player's, once the game plays. TARGET is a path of object names
// on the canvas ("Canvas/UI/MainMenu/bottomContent/lawyersButton"; when no object has that exact path, each name
// is looked for below the one before, so "MainMenu/lawyersButton" serves), or "zone:ID" for the room of that zone
// in the city. The frames step past the transitions it starts, then the drawn UI is printed.
class TapOption {
public:
    // False, with a line on stderr naming what took the tap instead (or why nothing could), when it missed: for
    // a canvas path, when the element did not take it; for a zone, when an element of the UI lay over the room or
    // the tap opened no menu.
    static bool Tap(Platform::Engine::World& world, const std::string& sceneName, const std::string& target);
};

} // namespace Brovan::App
