/*
 * Starts the authored song as a loop on the injected music service and completes at once, without
 * waiting for the music.
 */
#include "Game/Tasks/TaskPlayCourtMusic.h"

#include "Game/Audio/IMusicService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskPlayCourtMusic::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _musicService = &container.Resolve<Audio::IMusicService>();
}

void TaskPlayCourtMusic::DoStart() {
    _musicService->PlayMusicLoop(_song);
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
