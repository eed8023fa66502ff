/*
 * Finds a scene in the kernel's settings and asks the kernel to enter it. A name wins: with both
 * sceneName and sceneId set, the id is not looked at.
 */
#include "Core/Game/Kernel/TaskEnterScene.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core {

void TaskEnterScene::DoStart() {
    KernelSettings* settings = _kernel->settings;
    SceneModel* scene = nullptr;
    if (settings) scene = sceneName.empty() ? settings->GetSceneById(sceneId) : settings->GetSceneByName(sceneName);
    // Missing settings leave scene null as well, so they end in the same error.
    if (!scene) {
        Platform::Engine::Log::Error("#Kernel# " + ToString() + ": KernelSettings has no scene " +
                                     (sceneName.empty() ? "with id " + std::to_string(sceneId) : "named " + sceneName));
        return;
    }
    _kernel->EnterScene(scene, nullptr);
    Complete();
}

} // namespace Tamsel::Core
