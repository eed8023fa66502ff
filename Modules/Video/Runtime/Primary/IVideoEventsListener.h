#pragma once

#include <memory>

namespace Tamsel::Brovan::Video {

// The place that asked for a video hears how it ended. The video service answers it only while it lives: a
// listener that goes first (a button whose menu closed) is never called.
class IVideoEventsListener {
public:
    IVideoEventsListener() = default;
    // A copy is another listener, with a life of its own.
    IVideoEventsListener(const IVideoEventsListener&) {}
    IVideoEventsListener& operator=(const IVideoEventsListener&) { return *this; }
    virtual ~IVideoEventsListener() = default;

    // Watched to its reward.
    virtual void OnVideoFinished() = 0;
    // Refused, failed or closed before the reward.
    virtual void OnVideoCanceled() = 0;
    virtual void OnVideoError() = 0;

    // Expires when the listener goes.
    std::weak_ptr<const void> ListenerAlive() const { return alive; }

private:
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

} // namespace Tamsel::Brovan::Video
