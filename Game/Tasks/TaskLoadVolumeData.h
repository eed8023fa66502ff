#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
} // namespace Tamsel::Brovan::Game::Audio
namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Game::Tasks {

// Sets the effects and the music volume to the ones saved in the preferences; completes.
class TaskLoadVolumeData : public Core::Task {
public:
    Tamsel::Core::Audio::ISoundService* _soundService = nullptr;
    Audio::IMusicService* _musicService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
