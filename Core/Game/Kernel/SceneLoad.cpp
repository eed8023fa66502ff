/*
 * Loads a scene in the mode its loadType asks for and reports progress through the SceneModel,
 * which callers can read while the load runs. The routine keeps bare pointers across frames, so
 * the scene manager and the model must outlive it.
 */
#include "Core/Game/Kernel/SceneLoad.h"

#include "Platform/Routines/NextFrame.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Core {

using Platform::SceneManagement::LoadSceneMode;

Platform::Routines::Routine SceneLoad::LoadScene(Platform::SceneManagement::SceneManager* scenes, SceneModel* scene) {
    // Clears the value left by an earlier load.
    scene->loadProgress = 0.0f;
    const LoadSceneMode mode = scene->isAdditive() ? LoadSceneMode::Additive : LoadSceneMode::Single;
    if (scene->isAsync())
        co_await LoadSceneAsync(scenes, scene, mode);
    else
        LoadScene(*scenes, *scene, mode);
    scene->loadProgress = 1.0f;
}

void SceneLoad::LoadScene(Platform::SceneManagement::SceneManager& scenes, const SceneModel& scene,
                          LoadSceneMode mode) {
    scenes.LoadScene(scene.sceneName, mode);
}

Platform::Routines::Routine SceneLoad::LoadSceneAsync(Platform::SceneManagement::SceneManager* scenes,
                                                      SceneModel* scene, LoadSceneMode mode) {
    auto operation = scenes->LoadSceneAsync(scene->sceneName, mode);
    // The finished state is not copied in this loop; LoadScene sets 1 after it ends.
    while (!operation->isDone()) {
        scene->loadProgress = operation->progress();
        co_await Platform::Routines::NextFrame{};
    }
}

} // namespace Tamsel::Core
