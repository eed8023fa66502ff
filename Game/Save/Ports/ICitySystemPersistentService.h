#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::Brovan::Game {

// The city's part of the save: its level.
class ICitySystemPersistentService {
public:
    virtual ~ICitySystemPersistentService() = default;
    // The level of the city being loaded when a load is pending, else of the current city.
    virtual int GeneratePersistentData() = 0;
    // Loads the city of that level (scene and controller); completes when it is loaded, faults when the load
    // fails.
    virtual Platform::Async::Task<> LoadPersistentData(int cityLevel) = 0;
};

} // namespace Tamsel::Brovan::Game
