/*
 * Binds the registry to its interface as a single instance; no port is resolved here, so the game
 * may bind them later.
 */
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"

#include "Modules/Investigation/Runtime/Primary/InvestigationSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Investigation {

void InvestigationModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IInvestigationSystem>().To<InvestigationSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Investigation
