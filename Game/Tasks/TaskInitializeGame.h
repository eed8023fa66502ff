#pragma once

#include "Game/Tasks/GameSystemTask.h"

namespace Tamsel::Brovan::Game::Tasks {

// Initialises the game root (every game system in its order); completes.
class TaskInitializeGame : public GameSystemTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
