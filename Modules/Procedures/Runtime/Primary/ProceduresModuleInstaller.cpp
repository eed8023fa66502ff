/*
 * Binds the procedure generator as a single instance; its own collaborators are not bound here and
 * must come from elsewhere.
 */
#include "Modules/Procedures/Runtime/Primary/ProceduresModuleInstaller.h"

#include "Modules/Procedures/Runtime/Primary/ProcedureGeneratorService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Procedures {

void ProceduresModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IProcedureGeneratorService>().To<ProcedureGeneratorService>().AsSingle();
}

} // namespace Tamsel::Brovan::Procedures
