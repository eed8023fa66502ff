#pragma once

#include "Core/Game/Video/EProvider.h"

#include <string>

namespace Tamsel::Video {

// What the video ad system asks of an ad-network adapter to show videos.
class IVideoAdProvider {
public:
    virtual ~IVideoAdProvider() = default;
    virtual EProvider AdProvider() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsVideoAvailable() const = 0;
    virtual void SetVideoAvailable(bool available) = 0;
    virtual void PreloadVideo() = 0;
    // True when playback started; the outcome comes through the callbacks.
    virtual bool ShowVideo() = 0;
};

} // namespace Tamsel::Video
