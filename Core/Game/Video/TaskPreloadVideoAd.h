#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Video {

class VideoAdSystem;

// Asks the video ad system to preload a video and completes with its answer, whatever it is: at once when an
// adapter has a video already, and after `timeoutSeconds` of game time when no answer comes (an adapter that
// reported its video before the step, or one that never reports, as offline).
class TaskPreloadVideoAd : public Core::Task {
public:
    VideoAdSystem* _videoAdSystem = nullptr;
    float timeoutSeconds = 5.0f;

    static void DescribeFields(Platform::Fields::Fields<TaskPreloadVideoAd>& f) {
        Task::DescribeFields(f);
        f("timeoutSeconds", &TaskPreloadVideoAd::timeoutSeconds).Min(0);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void DoStop() override { ++attempt; }

private:
    Platform::Routines::Routine TimeOut(int started);
    void Answered(int started);

    // Tells an answer to this start from one to an earlier start.
    int attempt = 0;
};

} // namespace Tamsel::Video
