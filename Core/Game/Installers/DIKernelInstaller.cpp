#include "Core/Game/Installers/DIKernelInstaller.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Core {

void DIKernelInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Kernel* boundKernel = kernel.Get();
    if (!boundKernel) throw Platform::DI::ResolveError("DIKernelInstaller on " + gameObject().name() + " has no kernel");
    container.Bind<Platform::DI::DiContainer>().WithId(MainContainerId).FromInstance(container);
    Platform::Settings::BindSettings<KernelSettings>(container, "KernelSettings");
    container.BindInterfacesAndSelfTo<Kernel>().FromInstance(boundKernel);
    if (RestartManager* restart = restartManager.Get()) container.Bind<RestartManager>().FromInstance(restart);
    Platform::Settings::BindSettings<GameSettings>(container, "GameSettings");
}

} // namespace Tamsel::Core
