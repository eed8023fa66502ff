/*
 * Ties a sub-container's life to a loaded scene. Create finds the scene's context, installs its
 * bindings and builds the container; TryInitialize starts it and hooks its ticks into the world's
 * frame phases; Dispose unhooks them before the container goes, and the destructor calls it too.
 */
#include "Platform/Contexts/SceneContainer.h"

#include "Platform/Contexts/SceneContext.h"
#include "Platform/Engine/World.h"

namespace Platform::Contexts {

// The world is borrowed and must outlive this object, because Dispose may still call it.
SceneContainer::SceneContainer(Engine::World& w, DI::DiContainer& parent)
    : world(&w), container_(parent.CreateSubContainer()) {}

SceneContainer::~SceneContainer() { Dispose(); }

std::unique_ptr<SceneContainer> SceneContainer::Create(Engine::World& world, DI::DiContainer& parent,
                                                       const std::vector<Engine::SceneObject*>& roots,
                                                       const InstallerRegistry& registry, std::string& error) {
    SceneContext* context = nullptr;
    if (!SceneContext::FindIn(roots, context, error)) return nullptr;
    std::unique_ptr<SceneContainer> made(new SceneContainer(world, parent));
    try {
        // On failure `made` is destroyed here, which disposes the half-filled container.
        if (context && !context->InstallBindings(made->container(), registry, error)) return nullptr;
        made->container().Build();
    } catch (const DI::ResolveError& e) {
        error = std::string("the scene's context cannot be built: ") + e.what();
        return nullptr;
    }
    return made;
}

bool SceneContainer::TryInitialize() {
    if (container_->isInitialized()) return true;
    if (container_->isDisposed()) return false;
    if (DI::DiContainer* parent = container_->parent(); parent && !parent->isInitialized()) return false;
    // Initialising comes first, so if it throws, no tick handler has been added.
    container_->Initialize();
    // Both handlers capture `this`, so they must be removed before the object dies.
    tickHandler = world->AddFrameHandler([this] { container_->Tick(); }, Engine::FramePhase::Update);
    lateTickHandler = world->AddFrameHandler([this] { container_->LateTick(); }, Engine::FramePhase::LateUpdate);
    return true;
}

void SceneContainer::Dispose() {
    if (tickHandler) world->RemoveFrameHandler(tickHandler);
    if (lateTickHandler) world->RemoveFrameHandler(lateTickHandler);
    // Zero means no handler, so a repeated call removes nothing twice.
    tickHandler = lateTickHandler = 0;
    container_->Dispose();
}

} // namespace Platform::Contexts
