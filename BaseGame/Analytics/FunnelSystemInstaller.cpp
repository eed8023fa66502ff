/*
 * Binds a copy of the funnel settings, taken when the bindings are installed, and the FunnelSystem
 * that resolves those settings from the container.
 */
#include "BaseGame/Analytics/FunnelSystemInstaller.h"

#include "BaseGame/Analytics/FunnelSystem.h"

namespace Tamsel::Analytics {

void FunnelSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<FunnelSettings>()
        .FromMethod([kept = settings](Platform::DI::DiContainer&) { return std::make_unique<FunnelSettings>(kept); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<FunnelSystem>().AsSingle();
}

} // namespace Tamsel::Analytics
