/*
 * Restarts the playlist on the music service: what is playing, such as a looped song, is stopped
 * first, and the step completes without waiting.
 */
#include "Game/Tasks/TaskPlayOfficeMusic.h"

#include "Game/Audio/IMusicService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskPlayOfficeMusic::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _musicService = &container.Resolve<Audio::IMusicService>();
}

void TaskPlayOfficeMusic::DoStart() {
    _musicService->StopMusic();
    _musicService->PlayMusic();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
