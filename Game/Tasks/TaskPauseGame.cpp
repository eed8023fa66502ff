/*
 * Pauses the game root and completes in the same call.
 */
#include "Game/Tasks/TaskPauseGame.h"

#include "Game/Root/GameSystem.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskPauseGame::DoStart() {
    gameSystem->Pause();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
