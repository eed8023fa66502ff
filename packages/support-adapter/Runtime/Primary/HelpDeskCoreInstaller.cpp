/*
 * Binds the provider interface and the help system as one instance each; both are needed together,
 * since HelpDeskSystem resolves IHelpProviderService from the same container.
 */
#include "packages/support-adapter/Runtime/Primary/HelpDeskCoreInstaller.h"

#include "packages/support-adapter/Runtime/Primary/HelpDeskSystem.h"
#include "packages/support-adapter/Runtime/Secondary/HelpDeskProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Support {

void HelpDeskCoreInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IHelpProviderService>().To<HelpDeskProvider>().AsSingle();
    container.Bind<IHelpSystem>().To<HelpDeskSystem>().AsSingle();
}

} // namespace Tamsel::Support
