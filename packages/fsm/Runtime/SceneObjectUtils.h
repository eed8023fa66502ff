#pragma once

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Fsm {

// Copies of object templates placed under a container object.
class SceneObjectUtils {
public:
    // A copy of the template under the container, at local position zero with the identity rotation.
    static Platform::Engine::SceneObject& Instantiate(const Platform::Engine::SceneObject& original,
                                                      Platform::Engine::SceneObject& container);
    // The same, made through the container so that its components receive injection, when one is given.
    static Platform::Engine::SceneObject& InstantiateWithInjection(const Platform::Engine::SceneObject& original,
                                                                   Platform::Engine::SceneObject& container,
                                                                   Platform::DI::DiContainer* diContainer);
    static void Destroy(Platform::Engine::SceneObject& instance);
    static bool EditorModeActive() { return false; }
};

} // namespace Tamsel::Fsm
