#include "Game/Tasks/TaskStartGame.h"

#include "Game/Root/GameSystem.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskStartGame::DoStart() {
    gameSystem->StartGame();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
