/*
 * Registers tap selection in a container, so that code can depend on the interface alone.
 */
#include "packages/select/Runtime/SelectModuleInstaller.h"

#include "packages/select/Runtime/Primary/SelectService.h"

namespace Tamsel::Select {

void SelectModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ISelectService>().To<SelectService>().AsSingle();
}

} // namespace Tamsel::Select
