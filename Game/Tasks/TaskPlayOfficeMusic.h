#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
}

namespace Tamsel::Brovan::Game::Tasks {

// Stops whatever plays and goes back to the playlist; completes.
class TaskPlayOfficeMusic : public Core::Task {
public:
    Audio::IMusicService* _musicService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
