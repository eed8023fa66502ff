#pragma once

#include "Game/Tasks/GameSystemTask.h"

namespace Tamsel::Brovan::Game::Tasks {

// Pauses the game root; completes.
class TaskPauseGame : public GameSystemTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
