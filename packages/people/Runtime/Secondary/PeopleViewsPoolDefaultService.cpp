/*
 * Keeps a single pool of default views, cloned from a template object that is assembled in code.
 * Initialize builds the holder, the template and the pool; until then, and again after Dispose,
 * Spawn gives nullptr and Despawn does nothing. Without a world no pool is made.
 */
#include "packages/people/Runtime/Secondary/PeopleViewsPoolDefaultService.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathRequester.h"

namespace Tamsel::People {

PeopleViewsPoolDefaultService::PeopleViewsPoolDefaultService(Platform::DI::DiContainer& container)
    : container(container), world(container.TryResolve<Platform::Engine::World>()) {}

PeopleViewsPoolDefaultService::~PeopleViewsPoolDefaultService() = default;

void PeopleViewsPoolDefaultService::Initialize() {
    // A second call keeps the pool and the views it has handed out; only after Dispose does a call
    // build a new one.
    if (pool) return;
    if (!world) {
        Platform::Engine::Log::Error("#People# the default people views have no world to live in");
        return;
    }
    Platform::Engine::SceneObject& holder = world->CreateObject(CONTAINER_NAME);
    world->DontDestroyOnLoad(holder);
    // The template stands apart, inactive, so that the pool does not take it for one of its views.
    Platform::Engine::SceneObject& body = world->CreateObject("PeopleDefaultView");
    world->DontDestroyOnLoad(body);
    body.SetActive(false);
    // The requester and the animator sit on the view's own object, where its part lookup searches.
    // No state machine is added to the template.
    body.AddComponent<Platform::PathFinding::PathRequester>();
    body.AddComponent<Platform::Engine::Animator>();
    PeopleDefaultView& view = body.AddComponent<PeopleDefaultView>();
    poolContainer = &holder;
    viewTemplate = &body;
    pool = std::make_unique<Frameworks::Pools::InternalPool<PeopleDefaultView>>(view, holder, INITIAL_SIZE, &container);
}

void PeopleViewsPoolDefaultService::Dispose() {
    // The pool goes before the template and the holder it was built on. Either Ref can be empty,
    // when Initialize never ran or the object is already gone; one that is set implies that a
    // world was found.
    if (pool) pool->Dispose();
    pool.reset();
    if (Platform::Engine::SceneObject* body = viewTemplate.Get()) world->Destroy(*body);
    if (Platform::Engine::SceneObject* holder = poolContainer.Get()) world->Destroy(*holder);
}

IPeopleView* PeopleViewsPoolDefaultService::Spawn(std::string_view) { return pool ? pool->Spawn() : nullptr; }

void PeopleViewsPoolDefaultService::Despawn(IPeopleView& view) {
    if (auto* own = dynamic_cast<PeopleDefaultView*>(&view); own && pool) pool->Despawn(own);
}

} // namespace Tamsel::People
