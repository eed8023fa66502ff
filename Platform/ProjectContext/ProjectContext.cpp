/*
 * Joins the project container to the world and to its scene manager for the program's life. The
 * constructor binds the world and makes the container the scenes' parent, Start builds and
 * initialises it and hooks its ticks to the frame, and Dispose takes all this down in reverse
 * dependence.
 */
#include "Platform/ProjectContext/ProjectContext.h"

#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Platform::Contexts {

using SceneManagement::SceneManager;

ProjectContext::ProjectContext(Engine::World& world) : world_(&world) {
    container_.Bind<Engine::World>().FromInstance(world);
    container_.Bind<Engine::Time>().FromInstance(world.time());
    SceneManager::Of(world).SetProjectContainer(&container_);
}

ProjectContext::~ProjectContext() { Dispose(); }

std::vector<Engine::SceneObject*> ProjectContext::InstantiateObjects(
    std::string_view sceneDataName, const std::function<void(const std::vector<Engine::SceneObject*>&)>& prepare) {
    std::vector<Engine::SceneObject*> made = SceneManager::Of(*world_).InstantiatePersistent(sceneDataName, prepare);
    for (Engine::SceneObject* object : made) objects.emplace_back(object);
    return made;
}

void ProjectContext::Start() {
    if (started || disposed) return;
    started = true;
    // If building or initialising throws, no frame handler has been added yet.
    container_.Build();
    container_.Initialize();
    tickHandler = world_->AddFrameHandler([this] { container_.Tick(); }, Engine::FramePhase::Update);
    lateTickHandler = world_->AddFrameHandler([this] { container_.LateTick(); }, Engine::FramePhase::LateUpdate);
    SceneManager::Of(*world_).InitializeSceneContexts();
}

void ProjectContext::Dispose() {
    if (disposed) return;
    disposed = true;
    if (tickHandler) world_->RemoveFrameHandler(tickHandler);
    if (lateTickHandler) world_->RemoveFrameHandler(lateTickHandler);
    SceneManager& scenes = SceneManager::Of(*world_);
    // Scenes go first, while the project services they may use are still undisposed.
    scenes.UnloadAllScenes();
    container_.Dispose();
    // The references are weak: Get gives null for an object already destroyed, which is skipped.
    for (auto& object : objects)
        if (Engine::SceneObject* alive = object.Get()) world_->DestroyImmediate(*alive);
    objects.clear();
    scenes.SetProjectContainer(nullptr);
}

} // namespace Platform::Contexts
