#pragma once

#include "Core/Game/Kernel/SceneModel.h"
#include "Platform/Routines/Routine.h"
#include "Platform/SceneManagement/LoadSceneMode.h"

namespace Platform::SceneManagement {
class SceneManager;
}

namespace Tamsel::Core {

// Loads the scenes of the kernel's settings through the engine's scene manager, keeping each scene's
// loadProgress.
class SceneLoad {
public:
    // A routine: loadProgress 0; then a load by the scene's loadType (at once, or over frames with the
    // progress copied each frame); then loadProgress 1 (also when the engine refused the scene).
    static Platform::Routines::Routine LoadScene(Platform::SceneManagement::SceneManager* scenes, SceneModel* scene);
    static void LoadScene(Platform::SceneManagement::SceneManager& scenes, const SceneModel& scene,
                          Platform::SceneManagement::LoadSceneMode mode);
    static Platform::Routines::Routine LoadSceneAsync(Platform::SceneManagement::SceneManager* scenes,
                                                      SceneModel* scene, Platform::SceneManagement::LoadSceneMode mode);
};

} // namespace Tamsel::Core
