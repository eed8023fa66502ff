#pragma once

namespace Tamsel::Brovan::Game {

// The game root's save of the running game, for the features that save after a change of their own.
class IGameSaver {
public:
    virtual ~IGameSaver() = default;
    // Nothing unless the game is playing; forceSave also sends the save to the server.
    virtual void SaveGame(bool forceSave) = 0;
};

} // namespace Tamsel::Brovan::Game
