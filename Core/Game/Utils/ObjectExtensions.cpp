/*
 * Finds an object's run-time type by dynamic_cast to ask it whether it was destroyed.
 */
#include "Core/Game/Utils/ObjectExtensions.h"

namespace Tamsel::Core::Game::Utils {

bool ObjectExtensions::IsNull(const Platform::Object* object) {
    if (!object) return true;
    if (const auto* sceneObject = dynamic_cast<const Platform::Engine::SceneObject*>(object))
        return sceneObject->isDestroyed();
    if (const auto* component = dynamic_cast<const Platform::Engine::Component*>(object))
        return component->isDestroyed();
    // Any other kind of object counts as present once its pointer is non-null.
    return false;
}

} // namespace Tamsel::Core::Game::Utils
