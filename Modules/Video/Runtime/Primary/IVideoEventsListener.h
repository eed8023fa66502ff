#pragma once

namespace Tamsel::Brovan::Video {

// The place that asked for a video hears how it ended.
class IVideoEventsListener {
public:
    virtual ~IVideoEventsListener() = default;
    // Watched to its reward.
    virtual void OnVideoFinished() = 0;
    // Refused, failed or closed before the reward.
    virtual void OnVideoCanceled() = 0;
    virtual void OnVideoError() = 0;
};

} // namespace Tamsel::Brovan::Video
