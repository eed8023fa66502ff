#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eWatchedState { VIDEO = 0, NO_ADS = 1 };

const char* ToString(eWatchedState state);

// A rewarded video answered: categories "ShowAd" and the video's context, named VIDEO for a video watched and
// NO_ADS when the no-ads perk stood in for it.
class ShowAdEvent final : public DesignEvent {
public:
    ShowAdEvent(const std::string& adContext, bool watched)
        : DesignEvent(ToString(watched ? eWatchedState::NO_ADS : eWatchedState::VIDEO), {}, {"ShowAd", adContext}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<ShowAdEvent>(*this); }
};

} // namespace Tamsel::Analytics
