/*
 * Owns the registered people by id and carries them from creation to disposal. Spawn has a model
 * made, then a controller around it, and registers the controller before initialising it. Tick
 * goes over a list taken from the registry, so people may come and go while it runs. Despawn
 * unregisters at once, then disposes directly or, for a person in the middle of a dispatch, leaves
 * it to Release. Initialize and Dispose also open and close the views pool.
 */
#include "packages/people/Runtime/Primary/PeopleSystem.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleControllerFactory.h"
#include "packages/people/Runtime/Secondary/IPeopleModelFactory.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::People {

using Platform::Engine::Log;

PeopleSystem::PeopleSystem(Platform::DI::DiContainer& container)
    : PeopleSystem(container.Resolve<IPeopleModelFactory>(), container.Resolve<IPeopleControllerFactory>(),
                   container.Resolve<IPeopleViewsPoolService>()) {}

PeopleSystem::PeopleSystem(IPeopleModelFactory& modelFactory, IPeopleControllerFactory& controllerFactory,
                           IPeopleViewsPoolService& viewsPoolService)
    : modelFactory(modelFactory), controllerFactory(controllerFactory), viewsPoolService(viewsPoolService) {}

PeopleSystem::~PeopleSystem() = default;

void PeopleSystem::Initialize() { viewsPoolService.Initialize(); }

void PeopleSystem::Dispose() {
    // The ids are copied first because Despawn erases from the registry, which would invalidate an
    // iteration over it.
    std::vector<std::int32_t> ids;
    ids.reserve(peopleInScene.size());
    for (const auto& [id, person] : peopleInScene) ids.push_back(id);
    // A person whose dispatch is under way (the registry disposed from inside it) goes when it ends.
    for (const std::int32_t id : ids) Despawn(id);
    // After the despawns, since people disposed there hand their views back to the pool.
    viewsPoolService.Dispose();
}

void PeopleSystem::Tick(float deltaTime) {
    // Over the people there were: a person's tick may spawn or despawn people, itself among them. Until a
    // despawn comes, everyone listed is still there; after one, each is looked up before it ticks.
    // The list is made again only between ticks; a tick from inside a tick lists the people on its own.
    std::vector<std::pair<std::int32_t, PeopleController*>> nested;
    const bool outermost = !ticking;
    if (outermost && orderChanged) {
        order.clear();
        for (const auto& [id, person] : peopleInScene) order.emplace_back(id, person.get());
        // Raised again by any spawn or despawn during the loop below, which the next outermost
        // tick picks up; newcomers therefore wait until then.
        orderChanged = false;
    }
    if (!outermost)
        for (const auto& [id, person] : peopleInScene) nested.emplace_back(id, person.get());
    const std::vector<std::pair<std::int32_t, PeopleController*>>& listed = outermost ? order : nested;
    ticking = true;
    const std::uint64_t despawnsBefore = despawns;
    for (const auto& [id, person] : listed) {
        // While the count is unchanged the lookup is skipped and the listed pointers still hold.
        if (despawns != despawnsBefore) {
            auto it = peopleInScene.find(id);
            // The id alone is not enough: if person 7 is despawned and another is spawned as 7
            // during this tick, the lookup succeeds but finds a different controller. The old
            // pointer is only compared, not followed.
            if (it == peopleInScene.end() || it->second.get() != person) continue;
        }
        person->Tick(deltaTime);
    }
    // A nested tick must leave the flag set, or another one inside the same loop would rebuild the
    // list being walked.
    if (outermost) ticking = false;
}

PeopleController* PeopleSystem::Spawn(std::int32_t id, std::string_view templateId) {
    if (auto it = peopleInScene.find(id); it != peopleInScene.end()) {
        // The template id plays no part here; the registered person keeps its model.
        it->second->Initialize();
        return it->second.get();
    }
    std::unique_ptr<PeopleModel> model = modelFactory.CreateModel(id, templateId);
    if (!model) return nullptr;
    std::unique_ptr<PeopleController> controller = controllerFactory.CreateController(std::move(model));
    if (!controller || !controller->HasModel()) {
        Log::Error("Failed to create controller for people of type " + std::string(templateId));
        return nullptr;
    }
    PeopleController* person = controller.get();
    // Registered before Initialize, so that code run from its hook can already find the person by
    // id.
    peopleInScene.emplace(id, std::move(controller));
    orderChanged = true;
    // Reached only after registration, so a failed spawn leaves it unchanged.
    LastGeneratedId = id;
    person->Initialize();
    return person;
}

void PeopleSystem::Despawn(std::int32_t id) {
    auto it = peopleInScene.find(id);
    if (it == peopleInScene.end()) return;
    // Taken out of the registry before Dispose, so hooks that look the id up or despawn it again
    // find nothing.
    std::unique_ptr<PeopleController> person = std::move(it->second);
    peopleInScene.erase(it);
    orderChanged = true;
    // Tells a tick under way to look people up before using its listed pointers.
    ++despawns;
    if (!person->IsDispatching()) {
        person->Dispose();
        return;
    }
    PeopleController* waiting = person.get();
    // Keeps the person alive until its outermost dispatch scope closes and calls Release.
    despawning.push_back(std::move(person));
    waiting->WhenIdle([this, waiting] { Release(waiting); });
}

void PeopleSystem::Release(PeopleController* person) {
    auto it = std::find_if(despawning.begin(), despawning.end(),
                           [person](const auto& owned) { return owned.get() == person; });
    if (it == despawning.end()) return;
    std::unique_ptr<PeopleController> owned = std::move(*it);
    // The entry goes before Dispose runs, as hooks there may change this list; the person is freed
    // when the local owner leaves scope.
    despawning.erase(it);
    owned->Dispose();
}

PeopleController* PeopleSystem::Find(std::int32_t id) const {
    auto it = peopleInScene.find(id);
    return it == peopleInScene.end() ? nullptr : it->second.get();
}

std::vector<PeopleController*> PeopleSystem::Find(const Filter& filter) const {
    std::vector<PeopleController*> found;
    for (const auto& [id, person] : peopleInScene)
        if (!filter || filter(*person)) found.push_back(person.get());
    return found;
}

PeopleController* PeopleSystem::FindFirst(const Filter& filter) const {
    // Same order as Find, so the match with the lowest id wins.
    for (const auto& [id, person] : peopleInScene)
        if (!filter || filter(*person)) return person.get();
    return nullptr;
}

} // namespace Tamsel::People
