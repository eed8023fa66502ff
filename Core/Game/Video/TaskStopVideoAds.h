#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Video {

class VideoAdSystem;

// Disposes the video ad system (its adapters stop reporting), then completes.
class TaskStopVideoAds : public Core::Task {
public:
    VideoAdSystem* _videoAdSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Video
