/*
 * Unloads the named scene in one routine and starts a second one for the memory clean-up, so steps
 * depending on this one do not wait for the clean-up.
 */
#include "Core/Game/Kernel/TaskUnloadScene.h"

#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForEndOfFrame.h"
#include "Platform/Routines/WaitUntil.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Core {

using Platform::SceneManagement::SceneManager;

void TaskUnloadScene::DoStart() {
    if (SceneManager::Of(world()).IsLoaded(sceneName))
        Platform::Routines::StartRoutine(*this, Unload());
    else
        Complete();
}

Platform::Routines::Routine TaskUnloadScene::Unload() {
    // The condition below keeps its own copy of the operation; a null operation counts as
    // finished, so the step still completes.
    auto operation = SceneManager::Of(world()).UnloadSceneAsync(sceneName);
    // Awaited by name: g++ 12 destroys a co_await operand twice, and this one owns its condition.
    Platform::Routines::WaitUntil unloaded([operation] { return !operation || operation->isDone(); });
    co_await unloaded;
    // Started before Complete, so the clean-up is already scheduled when dependent steps are let
    // go.
    Platform::Routines::StartRoutine(*this, CleanUpMemory());
    Complete();
}

Platform::Routines::Routine TaskUnloadScene::CleanUpMemory() {
    co_await Platform::Routines::WaitForEndOfFrame{};
    SceneManager& scenes = SceneManager::Of(world());
    scenes.CollectGarbage();
    scenes.UnloadUnusedAssets();
}

} // namespace Tamsel::Core
