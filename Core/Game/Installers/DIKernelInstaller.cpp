/*
 * Gives the container a binding to itself, the kernel and application settings, and the kernel
 * objects placed in the scene file.
 */
#include "Core/Game/Installers/DIKernelInstaller.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Core {

void DIKernelInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Platform::DI::DiContainer>().WithId(MainContainerId).FromInstance(container);
    Platform::Settings::BindSettings<KernelSettings>(container, "KernelSettings");
    // An unset reference is skipped, so installation goes on without a kernel or restart manager
    // binding.
    if (Kernel* placed = kernel.Get()) container.BindInterfacesAndSelfTo<Kernel>().FromInstance(placed);
    if (RestartManager* restart = restartManager.Get()) container.Bind<RestartManager>().FromInstance(restart);
    Platform::Settings::BindSettings<GameSettings>(container, "GameSettings");
}

} // namespace Tamsel::Core
