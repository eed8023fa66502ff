/*
 * Binds the rank provider to one shared PrestigeRankService, so those who resolve the interface
 * from this container get the same object.
 */
#include "Modules/Prestige/Runtime/Primary/PrestigeModuleInstaller.h"

#include "Modules/Prestige/Runtime/Primary/PrestigeRankService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Prestige {

void PrestigeModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IPrestigeRankProvider>().To<PrestigeRankService>().AsSingle();
}

} // namespace Tamsel::Brovan::Prestige
