/*
 * Gives each audio service its own saved volume back, effects first and then music. DoStart() uses
 * both pointers unchecked, so Inject() has to run before it. The step completes in the same call.
 */
#include "Game/Tasks/TaskLoadVolumeData.h"

#include "Game/Audio/IMusicService.h"
#include "Core/Game/Audio/ISoundService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskLoadVolumeData::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _soundService = &container.Resolve<Tamsel::Core::Audio::ISoundService>();
    _musicService = &container.Resolve<Audio::IMusicService>();
}

void TaskLoadVolumeData::DoStart() {
    _soundService->SetVolume(_soundService->SavedVolume());
    _musicService->SetVolume(_musicService->SavedVolume());
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
