#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The day's rewarded videos are used up: category "MaxVideos", named by the video's context.
class MaxVideosEvent final : public DesignEvent {
public:
    explicit MaxVideosEvent(std::string adContext) : DesignEvent(std::move(adContext), {}, {"MaxVideos"}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<MaxVideosEvent>(*this); }
};

} // namespace Tamsel::Analytics
