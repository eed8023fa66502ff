#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The player rated the app: the maximum comes first.
class RateEvent final : public EventBase<RateEvent> {
public:
    RateEvent(float maxRatingValue, float ratingValue) : ratingValue(ratingValue), maxRatingValue(maxRatingValue) {}

    std::string contentId = "APP_RATE";
    std::string contentType = "APP_RATE";
    float ratingValue;
    float maxRatingValue;
};

} // namespace Tamsel::Analytics
