#pragma once

#include "Platform/DI/DiContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Platform::Contexts {

class InstallerRegistry;

// A loaded scene's context: a sub-container of the project's, filled by the installers of the scene's
// SceneContext (empty when it has none), through which the scene's components are injected. The scene manager
// makes one when a scene loads, after its objects exist and before they are injected and wake; initialises it
// once they have woken and the project's container is initialised (IInitializable in binding order); ticks it
// every frame from then on (Tick in the Update phase, LateTick in the LateUpdate phase, after the project's);
// disposes it when the scene is unloaded, before the scene's objects go (IDisposable in reverse order of
// creation), and frees its services after them.
class SceneContainer {
public:
    // Null, with the reason, when an installer cannot be made or building the container fails (the non-lazy
    // objects are made here).
    static std::unique_ptr<SceneContainer> Create(Engine::World& world, DI::DiContainer& parent,
                                                  const std::vector<Engine::SceneObject*>& roots,
                                                  const InstallerRegistry& registry, std::string& error);
    ~SceneContainer();
    SceneContainer(const SceneContainer&) = delete;
    SceneContainer& operator=(const SceneContainer&) = delete;

    DI::DiContainer& container() const { return *container_; }

    // Initialises the container and starts its ticks, once its parent is initialised; false while it is not.
    // A ResolveError from an Initialize goes to the caller.
    bool TryInitialize();
    bool isInitialized() const { return container_->isInitialized(); }
    // Stops the ticks and disposes the container; once.
    void Dispose();

private:
    SceneContainer(Engine::World& world, DI::DiContainer& parent);

    Engine::World* world;
    std::unique_ptr<DI::DiContainer> container_;
    int tickHandler = 0;
    int lateTickHandler = 0;
};

} // namespace Platform::Contexts
