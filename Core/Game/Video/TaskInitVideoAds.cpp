/*
 * Runs the video ad system's initialisation as one step of a task sequence.
 */
#include "Core/Game/Video/TaskInitVideoAds.h"

#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Video {

void TaskInitVideoAds::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _videoAdSystem = container.TryResolve<VideoAdSystem>();
}

// A missing system is logged as an error, yet the task still completes, so whatever waits for it
// is not held up.
void TaskInitVideoAds::DoStart() {
    if (_videoAdSystem)
        _videoAdSystem->Initialize();
    else
        Platform::Engine::Log::Error("#Tasks# " + ToString() + " has no video ad system to initialise");
    Complete();
}

} // namespace Tamsel::Video
