/*
 * Resolves the game root during injection, so derived steps may use the pointer only after Inject
 * has run.
 */
#include "Game/Tasks/GameSystemTask.h"

#include "Game/Root/GameSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void GameSystemTask::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    gameSystem = &container.Resolve<GameSystem>();
}

} // namespace Tamsel::Brovan::Game::Tasks
