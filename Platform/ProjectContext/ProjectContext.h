#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::Contexts {

// The program's context: the project container, which lives as long as the program and is the parent of
// every scene's context (see SceneManager), with the objects kept across scene changes that it injects.
// Made once at start-up over the world, which it binds (World, Time); then, in this order:
//   1. installers: Install(installer) in code, and the SceneContext of the objects' file;
//   2. the project's own objects: InstantiateObjects("DemoKernel") (bindings of the objects themselves in
//      `prepare`), and the first scene loaded, if the kernel must find it loaded;
//   3. Start(): the container is built (non-lazy objects made) and initialised, then the contexts of the
//      scenes loaded meanwhile; from then on it is ticked every frame, before the scenes' contexts.
// Dispose (or the destructor) ends it: the loaded scenes are unloaded with their contexts, the project's
// services are disposed, its objects destroyed, and its services freed. The world must outlive it.
class ProjectContext {
public:
    explicit ProjectContext(Engine::World& world);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    DI::DiContainer& container() { return container_; }
    Engine::World& world() const { return *world_; }

    void Install(DI::Installer& installer) { installer.InstallBindings(container_); }
    template <class T, class... Args>
    void Install(Args&&... args) {
        T installer(std::forward<Args>(args)...);
        Install(installer);
    }

    // The objects of a scene data file, kept across scene changes and injected through the project container
    // (SceneManager::InstantiatePersistent). Empty when they cannot be made (logged).
    std::vector<Engine::SceneObject*> InstantiateObjects(
        std::string_view sceneDataName,
        const std::function<void(const std::vector<Engine::SceneObject*>&)>& prepare = {});

    // A ResolveError from building or initialising goes to the caller.
    void Start();
    bool isStarted() const { return started; }
    void Dispose();

private:
    Engine::World* world_;
    DI::DiContainer container_;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    int tickHandler = 0;
    int lateTickHandler = 0;
    bool started = false;
    bool disposed = false;
};

} // namespace Platform::Contexts
