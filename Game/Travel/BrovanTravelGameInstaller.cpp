/*
 * Binds what travel needs: a loading screen if there is none yet, the two ports of the travel
 * module, and the court service under its own type.
 */
#include "Game/Travel/BrovanTravelGameInstaller.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Game/Travel/BrovanTravelEventsListener.h"
#include "Game/Travel/BrovanTravelSceneChangerService.h"
#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Game/Travel/LocalLoadingScreen.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Travel {

void BrovanTravelGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Looks at the bindings made so far, so an installer with its own loading screen must run
    // before this one.
    if (!container.HasBinding<Core::ILoadingScreen>())
        container.Bind<Core::ILoadingScreen>()
            .To<LocalLoadingScreen>()
            .FromMethod([](Platform::DI::DiContainer& c) {
                // TryResolve lets the screen be made where no kernel is bound.
                return std::make_unique<LocalLoadingScreen>(c.TryResolve<Core::Kernel>());
            })
            .AsSingle();
    container.Bind<Brovan::Travel::ITravelSceneChangerService>().To<BrovanTravelSceneChangerService>().AsSingle();
    container.Bind<Brovan::Travel::ITravelEventsListener>().To<BrovanTravelEventsListener>().AsSingle();
    container.Bind<BrovanTravelToCourtService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Travel
