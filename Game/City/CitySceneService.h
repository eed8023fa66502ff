#pragma once

#include "packages/city/Runtime/Secondary/ICitySceneService.h"
#include "Platform/Routines/Routine.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}
namespace Platform::SceneManagement {
class AsyncOperation;
}

namespace Tamsel::Brovan::Game::City {

// Loads the city scene additively beside the game scene and unloads it, checking every 0.05 s of game time
// whether the engine is done. Scene names are those of the scene data (Data/Scenes): a name from the game
// data finds nothing else.
class CitySceneService : public Tamsel::City::ICitySceneService {
public:
    static constexpr double POLL_SECONDS = 0.05;

    explicit CitySceneService(Platform::DI::DiContainer& container);
    explicit CitySceneService(Platform::Engine::World& world) : world(world) {}
    ~CitySceneService() override;
    CitySceneService(const CitySceneService&) = delete;
    CitySceneService& operator=(const CitySceneService&) = delete;

    Platform::Async::Task<> LoadScene(std::string sceneName) override;
    Platform::Async::Task<> UnloadScene() override;

    const std::string& LoadedScene() const { return loadedScene; }

private:
    // Completes once the operation is done; fails when the routine is dropped first.
    Platform::Async::Task<> WaitFor(std::shared_ptr<const Platform::SceneManagement::AsyncOperation> operation);

    Platform::Engine::World& world;
    std::string loadedScene;
};

} // namespace Tamsel::Brovan::Game::City
