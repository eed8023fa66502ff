#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"

namespace Platform::DI {

// Injection into scene objects: every component of an object and its descendants that takes injection
// (IInjectable) is injected through the container, all of them before any of their OnInjected hooks. Copies of
// templates are injected before any of their hooks run, so that Awake and OnEnable see their collaborators.
class SceneInjection {
public:
    // Inactive objects included, in hierarchy order (the object first, then its children depth first).
    static void InjectGameObject(DiContainer& container, Engine::SceneObject& object);

    // A copy of `original` under `parent` (a root of the active scene when null), injected through
    // `container`; a plain copy when `container` is null.
    static Engine::SceneObject& InstantiatePrefab(DiContainer* container, const Engine::SceneObject& original,
                                                  Engine::SceneObject* parent = nullptr);

    // The same from a template component; the copy's component of type T, or nullptr when the copy has
    // none (a component that cannot be cloned).
    template <class T>
    static T* InstantiatePrefabForComponent(DiContainer* container, const T& original,
                                            Engine::SceneObject* parent = nullptr) {
        return InstantiatePrefab(container, original.gameObject(), parent).template GetComponent<T>();
    }
};

} // namespace Platform::DI
