/*
 * Offers the resolver through its interface alone; since the check comes first, a binding made
 * earlier in the same container wins, and the order of installers matters.
 */
#include "Game/ResolveService/ResolveServiceGameInstaller.h"

#include "Game/ResolveService/RequirementDependencyResolveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::ResolveService {

void ResolveServiceGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<IRequirementDependencyResolveService>())
        container.Bind<IRequirementDependencyResolveService>().To<RequirementDependencyResolveService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::ResolveService
