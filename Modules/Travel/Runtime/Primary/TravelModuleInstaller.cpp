/*
 * Binds the travel service as a single shared instance. Its container constructor resolves the
 * scene changer and the events listener, so both must be bound by the time the service is made.
 */
#include "Modules/Travel/Runtime/Primary/TravelModuleInstaller.h"

#include "Modules/Travel/Runtime/Primary/TravelService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Travel {

void TravelModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ITravelService>().To<TravelService>().AsSingle();
}

} // namespace Tamsel::Brovan::Travel
