/*
 * Holds a task open until a video preload is answered or a time limit passes, whichever comes
 * first. Both paths carry the attempt number of their start, so leftovers from an earlier start
 * change nothing.
 */
#include "Core/Game/Video/TaskPreloadVideoAd.h"

#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Video {

void TaskPreloadVideoAd::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskPreloadVideoAd::DoStart() {
    const int started = ++attempt;
    if (!_videoAdSystem || _videoAdSystem->IsVideoAvailable()) {
        Complete();
        return;
    }
    _videoAdSystem->PreloadVideo([this, alive = aliveHandle(), started](bool) {
        if (!alive.expired()) Answered(started);
    });
    // The answer may arrive inside PreloadVideo itself; the task has then completed and needs no
    // timer.
    if (IsRunning()) Platform::Routines::StartRoutine(*this, TimeOut(started));
}

void TaskPreloadVideoAd::Answered(int started) {
    // If start 1 is stopped, attempt becomes 2 and the next start takes 3, so a late answer
    // carrying 1 is ignored.
    if (started == attempt && IsRunning()) Complete();
}

Platform::Routines::Routine TaskPreloadVideoAd::TimeOut(int started) {
    co_await Platform::Routines::WaitForSeconds(timeoutSeconds);
    if (started != attempt || !IsRunning()) co_return;
    Platform::Engine::Log::Info("#Video# No video was preloaded within " + std::to_string(timeoutSeconds) +
                                " s: the start-up goes on");
    Complete();
}

} // namespace Tamsel::Video
