/*
 * Binds the very context the installer was constructed with, which must still exist when this
 * runs.
 */
#include "Core/Game/Installers/DIRootContextInstaller.h"

#include "Platform/ProjectContext/ProjectContext.h"

namespace Tamsel::Core {

void DIRootContextInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Platform::Contexts::ProjectContext>().FromInstance(context);
}

} // namespace Tamsel::Core
