/*
 * Loads a court scene into the running world and unloads it again, behind the loading screen. The
 * two public calls start routines owned by this object and return tasks that those routines
 * complete. They share currentCourtLoaded, the court now in place, and unloading, the task of the
 * latest unload. A new travel first waits until the earlier court is gone, so courts follow one
 * another.
 */
#include "Game/Travel/BrovanTravelToCourtService.h"

#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Kernel/SceneLoad.h"
#include "Core/Game/Kernel/SceneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitUntil.h"
#include "Platform/Routines/WaitWhile.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Brovan::Game::Travel {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Routines::Routine;
using Platform::SceneManagement::SceneManager;

BrovanTravelToCourtService::BrovanTravelToCourtService(Platform::DI::DiContainer& container)
    : BrovanTravelToCourtService(container, container.TryResolve<Core::KernelSettings>(),
                                 container.Resolve<Core::ILoadingScreen>()) {}

// Settings may be null; each travel then fails with an error, as no scene name can be found.
BrovanTravelToCourtService::BrovanTravelToCourtService(Platform::DI::DiContainer& container,
                                                       Core::KernelSettings* settings,
                                                       Core::ILoadingScreen& loadingScreen)
    : container(container), world(container.Resolve<Platform::Engine::World>()), settings(settings),
      loadingScreen(loadingScreen) {}

// Stops the routines, which use this object, and then takes the container away from a court that
// is still loaded, so the scene manager no longer holds it for that scene.
BrovanTravelToCourtService::~BrovanTravelToCourtService() {
    Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this);
    if (currentCourtLoaded) SceneManager::Of(world).SetParentContainer(currentCourtLoaded->sceneName, nullptr);
}

Task<> BrovanTravelToCourtService::TravelToCourtScene(std::string courtSceneName) {
    TaskCompletionSource<> done;
    Task<> task = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            Travel(std::move(courtSceneName), std::move(done)));
    return task;
}

Task<> BrovanTravelToCourtService::UnloadCurrentCourt() {
    // A second call during an unload joins it instead of unloading the court twice.
    if (unloading.IsValid() && !unloading.IsCompleted()) return unloading;
    // With no court there is nothing to hide, so the loading screen stays down.
    if (!currentCourtLoaded) return Task<>::Completed();
    TaskCompletionSource<> done;
    // Stored before the routine starts, so calls made while it runs find it.
    unloading = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            Unload(std::move(done)));
    return unloading;
}

// Ends only when the screen is really visible, so the scene work that follows is covered.
Routine BrovanTravelToCourtService::ShowLoadingScreen() {
    loadingScreen.Show();
    Platform::Routines::WaitUntil visible([this] { return loadingScreen.IsVisible(); });
    co_await visible;
}

Routine BrovanTravelToCourtService::HideLoadingScreen() {
    loadingScreen.Hide();
    Platform::Routines::WaitWhile shown([this] { return loadingScreen.IsVisible(); });
    co_await shown;
}

Routine BrovanTravelToCourtService::Travel(std::string courtSceneName, TaskCompletionSource<> done) {
    // A court left loaded by an earlier travel would stay in the world for good once forgotten.
    if (currentCourtLoaded || (unloading.IsValid() && !unloading.IsCompleted())) {
        // This unload shows and hides the loading screen itself; the travel then shows it again.
        Task<> left = UnloadCurrentCourt();
        co_await left;
    }
    // Looked up after the unload, so an unknown name still costs the player the earlier court.
    Core::SceneModel* entry = settings ? settings->GetSceneByName(courtSceneName) : nullptr;
    if (!entry) {
        Platform::Engine::Log::Error("#Travel# There is no scene named '" + courtSceneName + "' to travel to");
        done.SetError("no court scene " + courtSceneName);
        co_return;
    }
    co_await ShowLoadingScreen();
    SceneManager& scenes = SceneManager::Of(world);
    // Set before the load, so it is in place while the scene comes up; a failed load, the unload
    // and the destructor each take it back.
    scenes.SetParentContainer(entry->sceneName, &container);
    co_await Core::SceneLoad::LoadScene(&scenes, entry);
    if (!scenes.IsLoaded(entry->sceneName)) {
        scenes.SetParentContainer(entry->sceneName, nullptr);
        Platform::Engine::Log::Error("#Travel# The court scene '" + entry->sceneName + "' could not be loaded");
        co_await HideLoadingScreen();
        // Reported after the screen is hidden, so a caller that handles the error is not behind
        // it.
        done.SetError("court scene not loaded " + entry->sceneName);
        co_return;
    }
    // A court without a controller counts as entered once it is loaded.
    if (Core::SceneController* controller = entry->sceneController(world)) co_await controller->EnterAndWait();
    // Recorded only after loading and entering, so a failed load leaves no court to unload.
    currentCourtLoaded = entry;
    co_await HideLoadingScreen();
    done.SetResult();
}

// Completes the task last, so those waiting go on with the court gone and the screen down.
Routine BrovanTravelToCourtService::Unload(TaskCompletionSource<> done) {
    co_await ShowLoadingScreen();
    co_await UnloadCourt();
    co_await HideLoadingScreen();
    done.SetResult();
}

Routine BrovanTravelToCourtService::UnloadCourt() {
    // Read after the screen came up: nothing else unloads meanwhile, but a court is never assumed.
    Core::SceneModel* court = currentCourtLoaded;
    if (!court) co_return;
    // The controller leaves first, while its scene is still loaded.
    if (Core::SceneController* controller = court->sceneController(world)) co_await controller->ExitAndWait();
    SceneManager& scenes = SceneManager::Of(world);
    // This local hides the member task of the same name. If no operation is returned, the wait is
    // skipped.
    std::shared_ptr<const Platform::SceneManagement::AsyncOperation> unloading =
        scenes.UnloadSceneAsync(court->sceneName);
    while (unloading && !unloading->isDone()) co_await Platform::Routines::WaitForSeconds(POLL_SECONDS);
    // The container stays set until the scene is unloaded, so it is there for the whole teardown.
    scenes.SetParentContainer(court->sceneName, nullptr);
    // Forgotten last: until here the destructor can still find the court and detach its container.
    currentCourtLoaded = nullptr;
}

} // namespace Tamsel::Brovan::Game::Travel
