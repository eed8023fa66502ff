/*
 * Binds the away interface to its implementation as a single shared instance, which resolves its
 * ports from the container.
 */
#include "packages/away/Runtime/Primary/AwayModuleInstaller.h"

#include "packages/away/Runtime/Primary/AwayService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Away {

void AwayModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IAwayService>().To<AwayService>().AsSingle();
}

} // namespace Tamsel::Away
