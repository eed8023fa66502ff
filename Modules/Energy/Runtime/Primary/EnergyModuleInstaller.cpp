/*
 * Binds IEnergySystem to EnergySystem as a single binding, so code asking for the interface gets
 * the implementation that regenerates.
 */
#include "Modules/Energy/Runtime/Primary/EnergyModuleInstaller.h"

#include "Modules/Energy/Runtime/Primary/EnergySystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Energy {

void EnergyModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IEnergySystem>().To<EnergySystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Energy
