/*
 * Shuts the video ad system down as a task step.
 */
#include "Core/Game/Video/TaskStopVideoAds.h"

#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Video {

void TaskStopVideoAds::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskStopVideoAds::DoStart() {
    // With no system there is nothing to dispose, and the task completes without an error.
    if (_videoAdSystem) _videoAdSystem->Dispose();
    Complete();
}

} // namespace Tamsel::Video
