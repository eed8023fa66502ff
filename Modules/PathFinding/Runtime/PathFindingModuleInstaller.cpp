/*
 * Binds the path finding interface to one shared implementation, so that those who resolve it from
 * the container read the same scan count.
 */
#include "Modules/PathFinding/Runtime/PathFindingModuleInstaller.h"

#include "Modules/PathFinding/Runtime/PathfindingSystem.h"

namespace Tamsel::Brovan::Modules::Pathfinding {

void PathFindingModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IPathfindingSystem>().To<PathfindingSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Modules::Pathfinding
