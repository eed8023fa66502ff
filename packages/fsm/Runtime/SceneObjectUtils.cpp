/*
 * Copies a scene object under a container and resets the copy's local position and rotation.
 * Instantiate is the injecting variant with a null DI container, so both take the same path, and
 * Destroy goes through the world the instance itself belongs to.
 */
#include "packages/fsm/Runtime/SceneObjectUtils.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

namespace Tamsel::Fsm {

namespace {

Platform::Engine::SceneObject& Placed(Platform::Engine::SceneObject& copy) {
    copy.transform().localPosition = glm::vec3(0.0f);
    // glm::quat takes w first, so this is the identity rotation. The local scale stays as the copy
    // brought it.
    copy.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return copy;
}

} // namespace

Platform::Engine::SceneObject& SceneObjectUtils::Instantiate(const Platform::Engine::SceneObject& original,
                                                             Platform::Engine::SceneObject& container) {
    return InstantiateWithInjection(original, container, nullptr);
}

Platform::Engine::SceneObject& SceneObjectUtils::InstantiateWithInjection(const Platform::Engine::SceneObject& original,
                                                                          Platform::Engine::SceneObject& container,
                                                                          Platform::DI::DiContainer* diContainer) {
    return Placed(Platform::DI::SceneInjection::InstantiatePrefab(diContainer, original, &container));
}

void SceneObjectUtils::Destroy(Platform::Engine::SceneObject& instance) { instance.world().Destroy(instance); }

} // namespace Tamsel::Fsm
