/*
 * Registers the sales services in the container, each behind its interface.
 */
#include "Game/Sales/Services/SalesGameInstaller.h"

#include "Game/Sales/BrovanSaleDynamicModelProvider.h"
#include "Game/Sales/Services/UISalesAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Sales {

void SalesGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // A binding made earlier stays in force, so code that wants its own service here must bind it
    // before this runs.
    if (!container.HasBinding<ISaleDynamicModelProvider>())
        container.Bind<ISaleDynamicModelProvider>().To<BrovanSaleDynamicModelProvider>().AsSingle();
    if (!container.HasBinding<IUISalesAdapter>()) container.Bind<IUISalesAdapter>().To<UISalesAdapter>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Sales
