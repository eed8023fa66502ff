/*
 * Registers FlagsProviderService as the single implementation behind IFlagsProviderService, so
 * that users of the interface share one flag table.
 */
#include "Modules/Flags/Runtime/Primary/FlagsModuleInstaller.h"

#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Flags {

void FlagsModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IFlagsProviderService>().To<FlagsProviderService>().AsSingle();
}

} // namespace Tamsel::Brovan::Flags
