/*
 * Runs the boot sequence and then moves the game between scenes, as routines that spread over
 * frames. Initialize finds the loaded scene and starts BootRoutine, which enters that scene once
 * the boot steps are done. Later changes come through EnterScene, which either loads an additive
 * scene on the side or runs ExitAndEnterMainScene. That routine shares the lock, the current and
 * previous scene and a serial number with RestartScene, so that a change that was stopped or
 * overtaken does not go on working on newer state.
 */
#include "Core/Game/Kernel/Kernel.h"

#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Kernel/SceneLoad.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/WaitUntil.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <string>

namespace Tamsel::Core {

using Platform::Engine::Log;
using Platform::Routines::Routine;
using Platform::SceneManagement::SceneManager;

void Kernel::Inject(Platform::DI::DiContainer& container) { settings = &container.Resolve<KernelSettings>(); }

void Kernel::Initialize() {
    Platform::Engine::Application::SetTargetFrameRate(FRAME_RATE);
    const std::string activeScene = SceneManager::Of(world()).GetActiveScene().name();
    // Points into the settings' own scene list, as previousScene later does, so that list must not
    // be resized while the kernel holds them.
    currentScene = settings ? settings->GetSceneByName(activeScene) : nullptr;
    if (!currentScene) Log::Warning("The initial scene isn't defined in KernelSettings. Add it to fix the error.");
    StartTasks();
}

void Kernel::StartTasks() {
    Log::Info("#Kernel# Kernel initialized. Start tasks can now be started.");
    // A second call starts the boot over instead of running two boot routines side by side.
    Platform::Routines::StopRoutine(*this, bootRoutine);
    bootRoutine = Platform::Routines::StartRoutine(*this, BootRoutine());
}

void Kernel::StopTasks() {
    // Stopped first, as the routine could otherwise go on to enter the scene after its steps were
    // stopped. A running scene change keeps its own routine.
    Platform::Routines::StopRoutine(*this, bootRoutine);
    if (TaskManager* manager = tasks.Get()) manager->StopTasks();
    if (currentScene)
        if (SceneController* controller = currentScene->sceneController(world())) controller->StopTasks();
}

Routine Kernel::BootRoutine() {
    Log::Info("#Kernel# Starting kernel initial tasks.");
    if (TaskManager* manager = tasks.Get()) manager->StartTasks();
    co_await TaskManager::WaitForBoot(tasks);
    EnterCurrentScene();
}

void Kernel::EnterCurrentScene() {
    const std::string failure = "Unable to enter current scene from kernel: ";
    if (!currentScene) {
        Log::Warning(failure + "the current scene isn't defined in KernelSettings");
        return;
    }
    SceneController* controller = currentScene->sceneController(world());
    if (!controller) {
        Log::Warning(failure + "the scene " + currentScene->sceneName + " has no scene controller named '" +
                     currentScene->sceneControllerName + "'");
        return;
    }
    controller->Enter();
}

void Kernel::EnterScene(int sceneId, ILoadingScreen* loadingScreen) {
    SceneModel* scene = settings ? settings->GetSceneById(sceneId) : nullptr;
    if (!scene) {
        Log::Error("The scene doesn't exist, id: " + std::to_string(sceneId));
        return;
    }
    EnterScene(scene, loadingScreen);
}

void Kernel::EnterScene(SceneModel* newScene, ILoadingScreen* loadingScreen) {
    if (!newScene) {
        Log::Error("#Kernel# EnterScene ignored: no scene was given");
        return;
    }
    // An additive scene without a controller is only loaded: it takes no lock and leaves
    // currentScene alone, so it may load while a main scene is changing.
    if (newScene->sceneControllerName.empty() && newScene->isAdditive()) {
        Platform::Routines::StartRoutine(*this, SecondarySceneRoutine(newScene));
        return;
    }
    if (enterMainSceneLocked) {
        Log::Error("EnterScene ignored, already changing scene");
        return;
    }
    // The lock is already open during the enter phase, so a change may still be running here; its
    // remaining enter phase is dropped in favour of the new one.
    Platform::Routines::StopRoutine(*this, sceneChangeRoutine);
    sceneChangeRoutine = Platform::Routines::StartRoutine(*this, ExitAndEnterMainScene(newScene, loadingScreen));
}

void Kernel::RestartScene() {
    if (sceneChangeRoutine.IsRunning()) {
        Platform::Routines::StopRoutine(*this, sceneChangeRoutine);
        // If the restart was asked for by a step of the stopped change, that change sees a newer
        // serial and ends at its next check.
        ++changeSerial;
        // Everything the stopped change set, so that later changes are not refused for good.
        changingMainScene = false;
        enterMainSceneLocked = false;
        if (changeLoadingScreen) changeLoadingScreen->Hide();
        changeLoadingScreen = nullptr;
        _hasLoadingScreenFinishedShowing = false;
    }
    // Null before the first main-scene change, which EnterScene logs and ignores. Restarting a
    // change from A to B enters A, and B becomes the previous scene.
    EnterScene(previousScene, nullptr);
}

Routine Kernel::ExitAndEnterMainScene(SceneModel* newScene, ILoadingScreen* loadingScreen) {
    const int change = ++changeSerial;
    // A step of this change may start another change within this call; this one then goes no further.
    auto superseded = [this, change] { return changeSerial != change; };

    changingMainScene = true;
    enterMainSceneLocked = true;
    previousScene = currentScene;
    // A change stopped while loading leaves its scene's progress part-way.
    if (previousScene) previousScene->loadProgress = 0.0f;
    currentScene = newScene;
    changeLoadingScreen = loadingScreen;

    if (loadingScreen && !loadingScreen->IsVisible()) {
        loadingScreen->Show();
        // Only MarksLoadingScreenAsShown ends this wait, so a screen that was hidden must call it;
        // one that is already visible skips the wait.
        Platform::Routines::WaitUntil shown([this] { return _hasLoadingScreenFinishedShowing; });
        co_await shown;
    }

    if (previousScene)
        if (SceneController* controller = previousScene->sceneController(world())) co_await controller->ExitAndWait();
    if (superseded()) co_return;

    SceneManager& scenes = SceneManager::Of(world());
    // Done after the exit steps, so that what they let go of can be freed before the load adds
    // more.
    scenes.UnloadUnusedAssets();
    scenes.CollectGarbage();

    if (!scenes.IsLoaded(newScene->sceneName)) {
        if (!loadingScreen) {
            co_await SceneLoad::LoadScene(&scenes, newScene);
        } else {
            // Loading runs as its own routine so that this one can move the bar each frame. The
            // loop ends only when LoadScene has brought loadProgress to 1.
            Platform::Routines::StartRoutine(*this, SceneLoad::LoadScene(&scenes, newScene));
            while (newScene->loadProgress < 1.0f) {
                loadingScreen->SetProgress(newScene->loadProgress);
                co_await Platform::Routines::NextFrame{};
            }
            loadingScreen->SetProgress(1.0f);
        }
    }
    if (superseded()) co_return;

    // Opened before the enter steps, so that one of them may itself start the next change.
    enterMainSceneLocked = false;
    // The configured initial scene is entered without its steps; with no settings, every scene
    // runs them.
    if (!settings || newScene->id != settings->initialSceneId)
        if (SceneController* controller = newScene->sceneController(world())) co_await controller->EnterAndWait();
    // An overtaken change leaves the loading screen and the flags to the newer one.
    if (superseded()) co_return;

    if (loadingScreen) loadingScreen->Hide();
    _hasLoadingScreenFinishedShowing = false;
    // Left at 1, it would end the progress loop at once the next time this scene is loaded.
    newScene->loadProgress = 0.0f;
    changingMainScene = false;
    changeLoadingScreen = nullptr;
}

Routine Kernel::SecondarySceneRoutine(SceneModel* newScene) {
    co_await SceneLoad::LoadScene(&SceneManager::Of(world()), newScene);
}

} // namespace Tamsel::Core
