#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <cstdint>
#include <string>

namespace Tamsel::Analytics {

enum class VIDEO_AD_EVENT_ACTION : std::int32_t {
    Printed = 0,
    Cancelled = 1,
    Saw = 2,
    Available = 3,
    NoVideos = 4,
    MaxVideos = 5
};

const char* ToString(VIDEO_AD_EVENT_ACTION action);

// A step of a rewarded video: what happened, the video's context and the ad provider that played it.
class VideoAdEvent final : public EventBase<VideoAdEvent> {
public:
    VideoAdEvent(VIDEO_AD_EVENT_ACTION action, std::string zone, std::string adProvider)
        : action(action), zone(std::move(zone)), adProvider(std::move(adProvider)) {}

    std::string Name = "VIDEO";
    VIDEO_AD_EVENT_ACTION action;
    std::string zone;
    std::string adProvider;
};

} // namespace Tamsel::Analytics
