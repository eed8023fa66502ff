/*
 * Shuts the game root down in two stages: the start pauses it at once, and a routine started on
 * this component finishes the step when disposal ends.
 */
#include "Game/Tasks/TaskDisposeGame.h"

#include "Core/Game/Notifications/IPushMessagingController.h"
#include "Game/Root/GameSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Routines/ComponentRoutines.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskDisposeGame::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _gameSystem = &container.Resolve<GameSystem>();
    _pushMessagingController = &container.Resolve<Core::IPushMessagingController>();
}

void TaskDisposeGame::DoStart() {
    _gameSystem->Pause();
    Platform::Routines::StartRoutine(*this, DisposeGame());
}

Platform::Routines::Routine TaskDisposeGame::DisposeGame() {
    // The local lives in the coroutine's frame, which keeps the task alive across the await.
    Platform::Async::Task<> disposed = _gameSystem->Dispose();
    co_await disposed;
    _pushMessagingController->Dispose();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
