#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::Brovan::Travel {

// Told before and after the scene changes for a travel; the travel waits for each answer.
class ITravelEventsListener {
public:
    virtual ~ITravelEventsListener() = default;
    virtual Platform::Async::Task<> OnTravelStarted(int cityLevel) = 0;
    virtual Platform::Async::Task<> OnTravelFinished(int cityLevel) = 0;
};

} // namespace Tamsel::Brovan::Travel
