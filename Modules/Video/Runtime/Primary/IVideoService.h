#pragma once

namespace Tamsel::Brovan::Video {

// Rewarded videos by context, the no-ads perk and the timed profit boost.
class IVideoService {
public:
    virtual ~IVideoService() = default;
    // Initialises the framework's rewarded-video system.
    virtual void Initialize() = 0;
    // Ticks the video profit boost.
    virtual void Tick(float deltaTime) = 0;
    // Drops its listener.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Video
