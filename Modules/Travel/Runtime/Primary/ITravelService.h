#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::Brovan::Travel {

class ITravelService {
public:
    virtual ~ITravelService() = default;
    virtual bool IsTraveling() const = 0;
    // Completes once the city's scene is entered; fails when a step fails.
    virtual Platform::Async::Task<> TravelToCity(int cityLevel) = 0;
};

} // namespace Tamsel::Brovan::Travel
