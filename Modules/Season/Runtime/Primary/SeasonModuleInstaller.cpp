/*
 * Registers the seasons system with the container, so that whoever resolves either of its
 * interfaces shares the same season state.
 */
#include "Modules/Season/Runtime/Primary/SeasonModuleInstaller.h"

#include "Modules/Season/Runtime/Primary/SeasonsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Season {

void SeasonModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<SeasonsSystem, ISeasonsSystem, ISeasonEventsListener>().To<SeasonsSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Season
