/*
 * Finds configured scenes by linear search, so the first entry wins when an id or name is
 * repeated. The returned pointers lead into the scenes vector and are invalidated when it grows.
 */
#include "Core/Game/Kernel/KernelSettings.h"

namespace Tamsel::Core {

SceneModel* KernelSettings::GetSceneById(int id) {
    for (SceneModel& scene : scenes)
        if (scene.id == id) return &scene;
    return nullptr;
}

const SceneModel* KernelSettings::GetSceneById(int id) const {
    return const_cast<KernelSettings*>(this)->GetSceneById(id);
}

SceneModel* KernelSettings::GetSceneByName(std::string_view sceneName) {
    for (SceneModel& scene : scenes)
        if (scene.sceneName == sceneName) return &scene;
    return nullptr;
}

int KernelSettings::GetSceneIndexById(int id) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].id == id) return static_cast<int>(i);
    // Also the first scene's index, so callers cannot tell the two apart.
    return 0;
}

} // namespace Tamsel::Core
