#pragma once

namespace Tamsel::Brovan::Video {

// Told when a video starts and when it has ended, with the videos watched today.
class IVideoEventsProxy {
public:
    virtual ~IVideoEventsProxy() = default;
    virtual void OnVideoStarted() = 0;
    virtual void OnVideoWatched(int totalVideosWatched) = 0;
};

// Nobody to tell (the game binds its own, which mutes the audio while a video plays).
class DefaultVideoEventsProxy : public IVideoEventsProxy {
public:
    void OnVideoStarted() override {}
    void OnVideoWatched(int) override {}
};

} // namespace Tamsel::Brovan::Video
