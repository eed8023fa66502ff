#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Routines/Routine.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}
namespace Tamsel::Core {
class ILoadingScreen;
class KernelSettings;
class SceneModel;
} // namespace Tamsel::Core

namespace Tamsel::Brovan::Game::Travel {

// Stages a court scene over the city behind the loading screen and takes it away again. The court's context
// sits under this service's container (the game scene's), so the court's steps reach the game's registries;
// the court is found by its entry in the kernel's scene settings and loaded with that entry's mode (additive).
// Holds at most one court: a second travel unloads the court it holds first.
class BrovanTravelToCourtService {
public:
    static constexpr double POLL_SECONDS = 0.05;

    explicit BrovanTravelToCourtService(Platform::DI::DiContainer& container);
    BrovanTravelToCourtService(Platform::DI::DiContainer& container, Core::KernelSettings* settings,
                               Core::ILoadingScreen& loadingScreen);
    ~BrovanTravelToCourtService();
    BrovanTravelToCourtService(const BrovanTravelToCourtService&) = delete;
    BrovanTravelToCourtService& operator=(const BrovanTravelToCourtService&) = delete;

    // Completes once the court is loaded, its enter steps have run and the loading screen is down; fails
    // (logged) when the kernel knows no such scene or the scene cannot be loaded.
    Platform::Async::Task<> TravelToCourtScene(std::string courtSceneName);
    // Completes once the court's exit steps have run, the scene is gone and the loading screen is down; at once
    // when no court is loaded. A call while an unload runs gets that unload's task: the exit steps run once.
    Platform::Async::Task<> UnloadCurrentCourt();

    const Core::SceneModel* CurrentCourtLoaded() const { return currentCourtLoaded; }

private:
    Platform::Routines::Routine Travel(std::string courtSceneName, Platform::Async::TaskCompletionSource<> done);
    Platform::Routines::Routine Unload(Platform::Async::TaskCompletionSource<> done);
    Platform::Routines::Routine ShowLoadingScreen();
    Platform::Routines::Routine HideLoadingScreen();
    Platform::Routines::Routine UnloadCourt();

    Platform::DI::DiContainer& container;
    Platform::Engine::World& world;
    Core::KernelSettings* settings;
    Core::ILoadingScreen& loadingScreen;
    Core::SceneModel* currentCourtLoaded = nullptr;
    // The unload under way, if any.
    Platform::Async::Task<> unloading;
};

} // namespace Tamsel::Brovan::Game::Travel
