/*
 * Binds ImprovementsSystem as a single instance; the three interfaces its container constructor
 * resolves must be bound elsewhere.
 */
#include "Modules/Improvements/Runtime/Primary/ImprovementsModuleInstaller.h"

#include "Modules/Improvements/Runtime/Primary/ImprovementsSystem.h"

namespace Tamsel::Brovan::Improvements {

void ImprovementsModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ImprovementsSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Improvements
