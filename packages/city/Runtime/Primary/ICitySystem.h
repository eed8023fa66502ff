#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::City {

class CityController;

// The firm's cities, one controller per city row, and the one whose scene is loaded.
class ICitySystem {
public:
    virtual ~ICitySystem() = default;
    // Disposes every city controller it holds and creates one per city row.
    virtual void Initialize() = 0;
    // Ticks the city currently loaded.
    virtual void Tick(float deltaTime) = 0;
    // Releases the current city's scene content, then disposes every city controller; completes when both
    // are done and fails when either fails.
    virtual Platform::Async::Task<> Dispose() = 0;
    // The city whose scene is loaded, or null.
    virtual CityController* CurrentLoadedCity() const = 0;
};

} // namespace Tamsel::City
