/*
 * Keeps at most one city scene loaded and turns the engine's scene operations into tasks that can
 * be awaited. WaitFor starts a Poll routine that completes the task once the operation is done;
 * LoadScene and UnloadScene await it and then update loadedScene, which is empty while no scene is
 * held.
 */
#include "Game/City/CitySceneService.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Brovan::Game::City {

namespace {

using Platform::SceneManagement::AsyncOperation;

// Both arguments are taken by value, because the routine lives on after WaitFor has returned.
Platform::Routines::Routine Poll(std::shared_ptr<const AsyncOperation> operation,
                                 Platform::Async::TaskCompletionSource<> done) {
    while (!operation->isDone()) co_await Platform::Routines::WaitForSeconds(CitySceneService::POLL_SECONDS);
    done.SetResult();
}

} // namespace

CitySceneService::CitySceneService(Platform::DI::DiContainer& container)
    : CitySceneService(container.Resolve<Platform::Engine::World>()) {}

// Stops the polls owned by this object, so none runs on after it is gone.
CitySceneService::~CitySceneService() { Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this); }

Platform::Async::Task<> CitySceneService::WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    Platform::Async::TaskCompletionSource<> done;
    // Taken before done is moved into the routine.
    Platform::Async::Task<> task = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            Poll(std::move(operation), std::move(done)));
    return task;
}

Platform::Async::Task<> CitySceneService::LoadScene(std::string sceneName) {
    if (!loadedScene.empty()) {
        // Only one scene name is remembered, so the old scene must be gone before another takes
        // its place.
        Platform::Async::Task<> unloaded = UnloadScene();
        co_await unloaded;
    }
    auto& scenes = Platform::SceneManagement::SceneManager::Of(world);
    std::shared_ptr<const AsyncOperation> loading =
        scenes.LoadSceneAsync(sceneName, Platform::SceneManagement::LoadSceneMode::Additive);
    Platform::Async::Task<> loaded = WaitFor(loading);
    co_await loaded;
    if (loading->failed()) {
        Platform::Engine::Log::Error("#City# The city scene '" + sceneName + "' could not be loaded.");
        co_return;
    }
    // Set only after success: a failed load leaves the name empty, and the next load has nothing
    // to unload.
    loadedScene = sceneName;
}

Platform::Async::Task<> CitySceneService::UnloadScene() {
    if (loadedScene.empty()) co_return;
    const std::string name = loadedScene;
    std::shared_ptr<const AsyncOperation> unloading =
        Platform::SceneManagement::SceneManager::Of(world).UnloadSceneAsync(name);
    // Without an operation there is nothing to wait for, and the name is cleared all the same.
    if (unloading) {
        Platform::Async::Task<> unloaded = WaitFor(unloading);
        co_await unloaded;
    }
    loadedScene.clear();
}

} // namespace Tamsel::Brovan::Game::City
