/*
 * Binds the city package's ports, some to the package's own classes (listener, saved data,
 * progress) and the others to the game's. Bindings are AsSingle, so users of a port in this
 * container share one instance and its state. The save port comes last and is bound conditionally.
 */
#include "Game/City/BrovanCityGameInstaller.h"

#include "Game/City/BrovanCityParhfindingSystem.h"
#include "Game/City/BrovanCitySystemPersistentService.h"
#include "Game/City/CitySceneService.h"
#include "Game/City/CityStaticModelsService.h"
#include "packages/city/Runtime/Secondary/CityListener.h"
#include "packages/city/Runtime/Secondary/ICityPersistentDataService.h"
#include "packages/city/Runtime/Secondary/ICityProgressService.h"

namespace Tamsel::Brovan::Game::City {

void BrovanCityGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    c.Bind<Tamsel::City::ICityEventListener>().To<Tamsel::City::CityListener>().AsSingle();
    // Has to be shared: the service remembers the scene it loaded, and a second instance would not
    // know to unload it.
    c.Bind<Tamsel::City::ICitySceneService>().To<CitySceneService>().AsSingle();
    c.Bind<Tamsel::City::ICityStaticModelsService>().To<CityStaticModelsService>().AsSingle();
    c.Bind<Tamsel::City::ICityPersistentDataService>().To<Tamsel::City::CityPersistentDataService>().AsSingle();
    c.Bind<Tamsel::City::ICityProgressService>().To<Tamsel::City::CityProgressService>().AsSingle();
    c.Bind<Tamsel::City::ICityPathfindingSystem>().To<BrovanCityParhfindingSystem>().AsSingle();
    // Gives way to a save port bound above the scene (tests bind a recording one).
    if (!c.HasBinding<ICitySystemPersistentService>())
        c.Bind<ICitySystemPersistentService>().To<BrovanCitySystemPersistentService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::City
