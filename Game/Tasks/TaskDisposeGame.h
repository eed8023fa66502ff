#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core {
class IPushMessagingController;
}
namespace Tamsel::Brovan::Game {
class GameSystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Pauses the game root, waits for its disposal, then stops the push controller listening, and completes. A
// disposal that fails leaves the step incomplete (logged).
class TaskDisposeGame : public Core::Task {
public:
    GameSystem* _gameSystem = nullptr;
    Core::IPushMessagingController* _pushMessagingController = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine DisposeGame();
};

} // namespace Tamsel::Brovan::Game::Tasks
