#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::Brovan::Travel {

// Changes the running scene to the one of a city level; completes once the new scene is entered.
class ITravelSceneChangerService {
public:
    virtual ~ITravelSceneChangerService() = default;
    virtual Platform::Async::Task<> TravelToCityScene(int cityLevel) = 0;
};

} // namespace Tamsel::Brovan::Travel
