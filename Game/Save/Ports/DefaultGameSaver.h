#pragma once

#include "Game/Save/Ports/IGameSaver.h"

namespace Tamsel::Brovan::Game {

// Where no game root is bound: no game plays, so nothing is saved.
class DefaultGameSaver : public IGameSaver {
public:
    void SaveGame(bool) override {}
};

} // namespace Tamsel::Brovan::Game
