/*
 * Binds the builder teams' services by one of three ways in: from the scene with an authored pool
 * container, from code with a given one, or without views. The first leads into the second, and
 * both Install and InstallWithoutViews choose the views' pool service and then share
 * InstallService for the rest. A caller uses one of the two per container, as each binds the same
 * interfaces.
 */
#include "Game/Builders/BrovanBuildersInstaller.h"

#include "Game/Builders/BrovanBuildersDataProvider.h"
#include "Game/Builders/BrovanBuildersEventsListener.h"
#include "Game/Builders/BrovanBuildersFactory.h"
#include "Game/Builders/Ports/DefaultBuildersMenus.h"
#include "Game/Builders/UIBuildersAdapter.h"
#include "Game/Builders/UserControllerResources.h"
#include "Modules/Builders/Runtime/Primary/BuilderTypeConversionService.h"
#include "Modules/Builders/Runtime/Primary/BuilderViewsPoolService.h"
#include "Modules/Builders/Runtime/Primary/BuildersService.h"
#include "Modules/Builders/Runtime/Secondary/DefaultBuilderViewsPoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Builders {

using namespace Brovan::Builders;

void BrovanBuildersInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Gives way to builders bound above the scene (tests bind recording ones there).
    if (container.HasBinding<IBuildersService>()) return;
    Platform::Engine::SceneObject* pool = poolContainer.Get();
    // Stops before the first binding, so a missing container leaves no half-bound set behind.
    if (!pool) {
        Platform::Engine::Log::Error("#BUILD# the builders' pool container is not authored; no builders are bound",
                                     this);
        return;
    }
    Install(container, *pool);
}

void BrovanBuildersInstaller::Install(Platform::DI::DiContainer& c, Platform::Engine::SceneObject& poolContainer) {
    // Bound under an id, which keeps this scene object apart from others in the container.
    c.Bind<Platform::Engine::SceneObject>().WithId(BuilderViewsPoolService::POOL_CONTAINER).FromInstance(poolContainer);
    c.Bind<IBuilderViewsPoolService>().To<BuilderViewsPoolService>().AsSingle();
    InstallService(c);
}

void BrovanBuildersInstaller::InstallWithoutViews(Platform::DI::DiContainer& c) {
    c.Bind<IBuilderViewsPoolService>().To<DefaultBuilderViewsPoolService>().AsSingle();
    InstallService(c);
}

void BrovanBuildersInstaller::InstallService(Platform::DI::DiContainer& c) {
    c.Bind<IBuilderTypeConversionService>().To<BuilderTypeConversionService>().AsSingle();
    c.Bind<IBuildersFactory>().To<BrovanBuildersFactory>().AsSingle();
    c.Bind<IBuildersEventsListener>().To<BrovanBuildersEventsListener>().AsSingle();
    // BrovanBuildersFactory resolves this provider in its container constructor, so the two
    // bindings belong together.
    c.Bind<IBuildersDataProvider>().To<BrovanBuildersDataProvider>().AsSingle();
    // These two give way to a binding already present: the tests bind their own resources and
    // menus before Install and see those used.
    Platform::DI::StandIn<IUserResourcesProvider, UserControllerResources>(c);
    Platform::DI::StandIn<IBuildersMenus, DefaultBuildersMenus>(c);
    c.Bind<IBuildersService>().To<BuildersService>().AsSingle();
    c.Bind<UIBuildersAdapter>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Builders
