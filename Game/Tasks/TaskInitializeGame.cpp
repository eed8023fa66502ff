/*
 * Runs the game root's initialisation to its end, then completes the step.
 */
#include "Game/Tasks/TaskInitializeGame.h"

#include "Game/Root/GameSystem.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskInitializeGame::DoStart() {
    gameSystem->Initialize();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
