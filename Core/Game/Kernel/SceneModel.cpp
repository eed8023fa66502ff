/*
 * Looks a scene's controller up by object name anew on each call, so the answer follows the scenes
 * loaded at that moment and can be null.
 */
#include "Core/Game/Kernel/SceneModel.h"

#include "Core/Game/Kernel/SceneController.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Core {

SceneController* SceneModel::sceneController(const Platform::Engine::World& world) const {
    if (sceneControllerName.empty()) return nullptr;
    Platform::Engine::SceneObject* object = world.Find(sceneControllerName);
    return object ? object->GetComponent<SceneController>() : nullptr;
}

} // namespace Tamsel::Core
