/*
 * Registers one shared assertion system with the container. Its settings and analytics provider
 * are resolved inside the factory, so they must be bound by the time the system is first made, not
 * when InstallBindings runs.
 */
#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"

#include "Core/Frameworks/Assertion/AssertionSystem.h"

namespace Tamsel::Frameworks::Assertion::Installers {

using Systems::AssertionSystem;
using Systems::AssertionSystemSettings;

void DiAssertionSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<AssertionSystem>().AsSingle().FromMethod([](Platform::DI::DiContainer& c) {
        return std::make_unique<AssertionSystem>(c.Resolve<AssertionSystemSettings>(),
                                                 c.Resolve<Analytics::IAnalyticsProvider>());
    });
}

} // namespace Tamsel::Frameworks::Assertion::Installers
