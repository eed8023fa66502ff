#pragma once

#include "Modules/Video/Runtime/Secondary/IVideoEventsProxy.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
}
namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Video {

// Mutes the music and the sounds while a video plays and gives them back as they were; after every fifth
// video of the day (the first included) it refreshes the main menu's no-ads button while the offer shows. The
// video service and the main menu are looked up when a video ends (the service is made with this proxy); an
// audio service that is not bound is left alone.
class VideoEventsProxy : public IVideoEventsProxy {
public:
    static constexpr int NoAdsButtonRefreshEvery = 5;

    explicit VideoEventsProxy(Platform::DI::DiContainer& container);

    void OnVideoStarted() override;
    void OnVideoWatched(int totalVideosWatched) override;

private:
    Platform::DI::DiContainer& container;
    Game::Audio::IMusicService* music;
    Tamsel::Core::Audio::ISoundService* sound;
    bool musicWasMuted = false;
    bool soundWasMuted = false;
};

} // namespace Tamsel::Brovan::Video
