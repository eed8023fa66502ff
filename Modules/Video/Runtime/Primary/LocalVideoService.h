#pragma once

#include "Modules/Video/Runtime/Primary/IVideoService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Video {

class IVideoProfitsService;

// The local form until the video ad system lands: every video asked for counts as watched at once (as with
// the no-ads perk), and the profit boost runs down with the frames.
class LocalVideoService : public IVideoService {
public:
    explicit LocalVideoService(IVideoProfitsService& profits) : profits(profits) {}
    explicit LocalVideoService(Platform::DI::DiContainer& container);

    void Initialize() override {}
    void Tick(float deltaTime) override;
    void Dispose() override {}
    void WatchVideo(const std::string& context, IVideoEventsListener& listener) override;

private:
    IVideoProfitsService& profits;
};

} // namespace Tamsel::Brovan::Video
