#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Video {

class VideoAdSystem;

// Initialises the video ad system, then completes.
class TaskInitVideoAds : public Core::Task {
public:
    VideoAdSystem* _videoAdSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Video
