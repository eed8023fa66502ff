#pragma once

#include "Modules/Travel/Runtime/Secondary/ITravelSceneChangerService.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Routines/Routine.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}
namespace Tamsel::City {
class ICitySystem;
}
namespace Tamsel::Core {
class ILoadingScreen;
class Kernel;
} // namespace Tamsel::Core

namespace Tamsel::Brovan::Game {
class IGameSaver;
}

namespace Tamsel::Brovan::Game::Travel {

// Travels to a city by choosing it for the next game scene, saving, and entering the game scene "Brovan - Game"
// again behind the loading screen; completes once the kernel has finished changing scenes.
class BrovanTravelSceneChangerService : public Brovan::Travel::ITravelSceneChangerService {
public:
    static constexpr const char* GAME_SCENE = "Brovan - Game";

    explicit BrovanTravelSceneChangerService(Platform::DI::DiContainer& container);
    ~BrovanTravelSceneChangerService() override;
    BrovanTravelSceneChangerService(const BrovanTravelSceneChangerService&) = delete;
    BrovanTravelSceneChangerService& operator=(const BrovanTravelSceneChangerService&) = delete;

    Platform::Async::Task<> TravelToCityScene(int cityLevel) override;

private:
    Platform::Routines::Routine WaitForSceneChange(Platform::Async::TaskCompletionSource<> done);

    Platform::Engine::World& world;
    Core::ILoadingScreen& loadingScreen;
    Core::Kernel* kernel;
    City::ICitySystem* citySystem;
    IGameSaver* gameSystem;
};

} // namespace Tamsel::Brovan::Game::Travel
