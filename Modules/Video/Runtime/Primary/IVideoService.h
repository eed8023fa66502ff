#pragma once

#include <string>

namespace Tamsel::Brovan::Video {

class IVideoEventsListener;

// Rewarded videos by context, and the timed profit boost's tick.
class IVideoService {
public:
    virtual ~IVideoService() = default;
    // Initialises the framework's rewarded-video system.
    virtual void Initialize() = 0;
    // Ticks the video profit boost.
    virtual void Tick(float deltaTime) = 0;
    // Drops its listener.
    virtual void Dispose() = 0;
    // Plays a rewarded video for the place that `context` names; the listener hears whether it was watched.
    virtual void WatchVideo(const std::string& context, IVideoEventsListener& listener) = 0;
};

} // namespace Tamsel::Brovan::Video
