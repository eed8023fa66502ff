#pragma once

#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/SceneModel.h"
#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Tamsel::Core {

class ILoadingScreen;

// The first thing that runs: fixes the frame rate, finds which of the configured scenes is loaded, runs the
// boot steps and then the current scene's enter steps; afterwards it changes scenes. A main-scene change shows
// the loading screen, runs the old scene's exit steps, frees what nothing refers to, loads the new scene unless
// it is loaded already, and runs the new scene's enter steps (not those of the initial scene). While a change
// has not reached its enter phase, further changes are refused. The container calls Initialize once it has
// injected the kernel.
class Kernel : public Platform::Engine::Component,
               public Platform::DI::IInjectable,
               public Platform::DI::IInitializable {
public:
    using Interfaces = Platform::DI::InterfaceList<Platform::DI::IInitializable>;

    static constexpr int FRAME_RATE = 60;

    // The boot steps.
    Platform::Engine::Ref<TaskManager> tasks;
    KernelSettings* settings = nullptr;
    SceneModel* currentScene = nullptr;
    SceneModel* previousScene = nullptr;
    // A main-scene change is running.
    bool changingMainScene = false;
    // A main-scene change has not reached its enter phase yet: further changes are refused.
    bool enterMainSceneLocked = false;

    static void DescribeFields(Platform::Fields::Fields<Kernel>& f) { f("tasks", &Kernel::tasks); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Initialize() override;

    // Starts the boot routine: the boot steps, then the current scene's enter steps.
    void StartTasks();
    void StopTasks();

    void EnterScene(int sceneId, ILoadingScreen* loadingScreen);
    void EnterScene(SceneModel* newScene, ILoadingScreen* loadingScreen);
    // Stops a running main-scene change, clearing every lock it set, and enters the previous scene again.
    void RestartScene();
    // The loading screen calls this when its show has finished.
    void MarksLoadingScreenAsShown() { _hasLoadingScreenFinishedShowing = true; }

private:
    Platform::Routines::Routine BootRoutine();
    void EnterCurrentScene();
    Platform::Routines::Routine ExitAndEnterMainScene(SceneModel* newScene, ILoadingScreen* loadingScreen);
    Platform::Routines::Routine SecondarySceneRoutine(SceneModel* newScene);

    Platform::Routines::RoutineHandle sceneChangeRoutine;
    Platform::Routines::RoutineHandle bootRoutine;
    bool _hasLoadingScreenFinishedShowing = false;
    // The screen the running change showed, so that a restart can hide it.
    ILoadingScreen* changeLoadingScreen = nullptr;
    // Counts main-scene changes: a change whose steps started another one in the same call stops there.
    int changeSerial = 0;
};

} // namespace Tamsel::Core
