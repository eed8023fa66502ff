#pragma once

#include "Platform/Async/Task.h"

#include <string>

namespace Tamsel::City {

// Loads a city's scene beside the game scene and unloads it again.
class ICitySceneService {
public:
    virtual ~ICitySceneService() = default;
    // Completes once the scene is loaded (a scene that cannot be loaded is logged and leaves none loaded).
    virtual Platform::Async::Task<> LoadScene(std::string sceneName) = 0;
    // Completes once the loaded scene is gone; at once when none is loaded.
    virtual Platform::Async::Task<> UnloadScene() = 0;
};

} // namespace Tamsel::City
