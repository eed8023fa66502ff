/*
 * Builds a pool of builder team views for each configured colour, hands views out and takes them
 * back. Initialize fills the map of pools from the settings; until it has run, Spawn finds no pool
 * and returns null. Spawn picks the pool by the variant text, Despawn by the colour the view
 * carries, and Dispose empties the map again.
 */
#include "Modules/Builders/Runtime/Primary/BuilderViewsPoolService.h"

#include "Modules/Builders/Runtime/Secondary/IBuilderTypeConversionService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Builders {

BuilderViewsPoolService::BuilderViewsPoolService(const Settings& settings, Platform::Engine::SceneObject& container,
                                                 Platform::DI::DiContainer& injector,
                                                 IBuilderTypeConversionService& typeConversion)
    : settings(settings), container(&container), injector(injector), typeConversion(typeConversion) {}

BuilderViewsPoolService::BuilderViewsPoolService(Platform::DI::DiContainer& c)
    : BuilderViewsPoolService(c.Resolve<Settings>(), c.Resolve<Platform::Engine::SceneObject>(POOL_CONTAINER), c,
                              c.Resolve<IBuilderTypeConversionService>()) {}

BuilderViewsPoolService::~BuilderViewsPoolService() = default;

void BuilderViewsPoolService::Initialize() {
    Platform::Engine::SceneObject* parent = container.Get();
    if (!parent) return;
    Platform::Engine::World& world = parent->world();
    for (const Settings::PoolSetup& setup : settings.poolsSetup) {
        const std::string colour = typeConversion.ConvertToBuilderTypeString(static_cast<int>(setup.type));
        Platform::Engine::SceneObject* original = Platform::Engine::Templates::Of(world).Load(setup.builderTemplate);
        BuilderView* viewTemplate = original ? original->GetComponent<BuilderView>() : nullptr;
        if (!viewTemplate) {
            Platform::Engine::Log::Error("#BUILD# the builder team template " + setup.builderTemplate + " of " +
                                         colour + " has no builder view");
            // A bad template costs just its own colour; the remaining setups still get their
            // pools.
            continue;
        }
        Platform::Engine::SceneObject& holder = world.CreateObject("BuildersTeam" + colour);
        holder.transform().SetParent(&parent->transform(), false);
        // Assigning by key means a second setup of the same type replaces the pool made for the
        // first.
        pools[setup.type] =
            std::make_unique<Frameworks::Pools::InternalPool<BuilderView>>(*viewTemplate, holder, 1, &injector);
    }
}

IBuilderView* BuilderViewsPoolService::Spawn(const std::string& builderType) {
    auto found = pools.find(typeConversion.ConvertToBuilderType(builderType));
    return found == pools.end() ? nullptr : found->second->Spawn();
}

void BuilderViewsPoolService::Despawn(IBuilderView& view) {
    auto* own = dynamic_cast<BuilderView*>(&view);
    if (!own) return;
    // The key is the view's own type, so a template's authored colour must equal its setup's type
    // for the view to return to the pool it came from.
    if (auto found = pools.find(own->type); found != pools.end()) found->second->Despawn(own);
}

void BuilderViewsPoolService::Dispose() {
    // Pools are disposed while the map still owns them, since clearing the map destroys them.
    for (auto& [type, pool] : pools) pool->Dispose();
    pools.clear();
}

} // namespace Tamsel::Brovan::Builders
