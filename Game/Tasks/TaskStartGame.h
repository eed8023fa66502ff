#pragma once

#include "Game/Tasks/GameSystemTask.h"

namespace Tamsel::Brovan::Game::Tasks {

// Starts play on the game root; completes.
class TaskStartGame : public GameSystemTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
