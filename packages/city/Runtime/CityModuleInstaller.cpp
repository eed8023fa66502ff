/*
 * Registers the city module's types as single instances, so that CitySystem can resolve the
 * dictionary, and the dictionary its two factories, from one container and hold them by reference.
 */
#include "packages/city/Runtime/CityModuleInstaller.h"

#include "packages/city/Runtime/Primary/CitiesDictionary.h"
#include "packages/city/Runtime/Primary/CitySystem.h"
#include "packages/city/Runtime/Secondary/CityZonesDefaultService.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::City {

void CityModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ICitySystem>().To<CitySystem>().AsSingle();
    container.Bind<CitiesDictionary>().AsSingle();
    container.Bind<CityModelFactory>().AsSingle();
    container.Bind<CityControllerFactory>().AsSingle();
    Platform::DI::StandIn<ICityZonesService, CityZonesDefaultService>(container);
}

} // namespace Tamsel::City
