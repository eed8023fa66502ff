#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// No rewarded video to show: category "NoVideos", named by the video's context.
class NoVideosEvent final : public DesignEvent {
public:
    explicit NoVideosEvent(std::string adContext) : DesignEvent(std::move(adContext), {}, {"NoVideos"}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<NoVideosEvent>(*this); }
};

} // namespace Tamsel::Analytics
