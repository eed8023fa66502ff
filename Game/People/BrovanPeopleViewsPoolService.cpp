/*
 * Keeps one pool of views per people type and lends views out by type name. Initialize builds the
 * pools from the settings, each under its own holder object below the pool container; Spawn and
 * Despawn then find the pool by type. A type with no setup or no usable template simply has no
 * pool, and spawning it gives null. Dispose drops the pools, after which Initialize can build them
 * anew.
 */
#include "Game/People/BrovanPeopleViewsPoolService.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Game::People {

using Brovan::People::BrovanPeopleUtilities;
using Brovan::People::eBrovanPeopleType;

namespace {
// The container the game installer hands the views pool.
constexpr const char* CONTAINER_ID = "PeoplePoolContainer";
} // namespace

BrovanPeopleViewsPoolService::BrovanPeopleViewsPoolService(Platform::Engine::SceneObject& container,
                                                           const Settings& settings,
                                                           Platform::DI::DiContainer& injector)
    : container(&container), settings(settings), injector(injector) {}

// The id must stay equal to BrovanPeopleGameInstaller::POOL_CONTAINER, the one the installer
// checks before binding this service.
BrovanPeopleViewsPoolService::BrovanPeopleViewsPoolService(Platform::DI::DiContainer& c)
    : BrovanPeopleViewsPoolService(c.Resolve<Platform::Engine::SceneObject>(CONTAINER_ID), c.Resolve<Settings>(), c) {}

BrovanPeopleViewsPoolService::~BrovanPeopleViewsPoolService() = default;

// Has to run before the first Spawn, as the constructors create no pools.
void BrovanPeopleViewsPoolService::Initialize() {
    Platform::Engine::SceneObject* parent = container.Get();
    if (!parent) return;
    Platform::Engine::World& world = parent->world();
    for (eBrovanPeopleType type : BrovanPeopleUtilities::AllPeopleTypes()) {
        // Skipping types that already have a pool makes a repeated call harmless: it only fills in
        // what is absent.
        if (type == eBrovanPeopleType::Unknown || pools.contains(type)) continue;
        const std::string name(BrovanPeopleUtilities::Name(type));
        const Settings::PoolSetup* setup = nullptr;
        // The first setup for a type wins; a later duplicate is ignored.
        for (const Settings::PoolSetup& candidate : settings.poolsSetup)
            if (candidate.peopleType == type) {
                setup = &candidate;
                break;
            }
        // A missing setup is only a warning, and the loop goes on so that one type does not stop
        // the others.
        if (!setup) {
            Platform::Engine::Log::Warning("No setup provided for pool of people type " + name);
            continue;
        }
        Platform::Engine::SceneObject* original = Platform::Engine::Templates::Of(world).Load(setup->viewTemplate);
        BrovanPeopleView* viewTemplate = original ? original->GetComponent<BrovanPeopleView>() : nullptr;
        // Covers both a template that did not load and one whose object lacks the view component.
        if (!viewTemplate) {
            Platform::Engine::Log::Error("#People# the view template " + setup->viewTemplate + " of people type " +
                                         name + " has no people view");
            continue;
        }
        // A type named Client gets a holder called Client_Pool.
        Platform::Engine::SceneObject& holder = world.CreateObject(name + "_Pool");
        holder.transform().SetParent(&parent->transform(), false);
        pools[type] = std::make_unique<Frameworks::Pools::InternalPool<BrovanPeopleView>>(
            *viewTemplate, holder, setup->initialAmount, &injector);
    }
}

void BrovanPeopleViewsPoolService::Dispose() {
    // Each pool is disposed while it still exists; clearing the map then destroys it.
    for (auto& [type, pool] : pools) pool->Dispose();
    pools.clear();
}

Frameworks::Pools::InternalPool<BrovanPeopleView>* BrovanPeopleViewsPoolService::FindPool(
    eBrovanPeopleType type) const {
    auto it = pools.find(type);
    // The pointer is borrowed from the map and must not be kept past Dispose.
    return it == pools.end() ? nullptr : it->second.get();
}

// Unknown has no pool, so a name that converts to it yields null, as does a pool that returns no
// view.
Tamsel::People::IPeopleView* BrovanPeopleViewsPoolService::Spawn(std::string_view peopleType) {
    const eBrovanPeopleType type = BrovanPeopleUtilities::ToPeopleType(peopleType);
    Frameworks::Pools::InternalPool<BrovanPeopleView>* pool = FindPool(type);
    BrovanPeopleView* view = pool ? pool->Spawn() : nullptr;
    // Set on each spawn, before the caller can initialise the view: the view's loader is chosen by
    // this type, and Despawn uses it to find the pool again.
    if (view) view->SetPeopleType(type);
    return view;
}

void BrovanPeopleViewsPoolService::Despawn(Tamsel::People::IPeopleView& view) {
    auto* own = dynamic_cast<BrovanPeopleView*>(&view);
    // A view of another class did not come from these pools and is left alone.
    if (!own) return;
    // After Dispose no pool is found, so a late return is ignored.
    if (Frameworks::Pools::InternalPool<BrovanPeopleView>* pool = FindPool(own->PeopleType())) pool->Despawn(own);
}

} // namespace Tamsel::Brovan::Game::People
