#include "Platform/SceneInjection/SceneInjection.h"

#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/World.h"

namespace Platform::DI {

void SceneInjection::InjectGameObject(DiContainer& container, Engine::SceneObject& object) {
    // Collected first: an injection may add components or children. Injected together: every component has its
    // collaborators before any OnInjected runs.
    std::vector<IInjectable*> injectables = object.GetComponentsInChildren<IInjectable>(true);
    container.Batch([&] {
        for (IInjectable* injectable : injectables) container.Inject(*injectable);
    });
}

Engine::SceneObject& SceneInjection::InstantiatePrefab(DiContainer* container, const Engine::SceneObject& original,
                                                       Engine::SceneObject* parent) {
    if (!container) return original.world().Instantiate(original, parent);
    return original.world().Instantiate(original, parent,
                                        [container](Engine::SceneObject& copy) { InjectGameObject(*container, copy); });
}

} // namespace Platform::DI
