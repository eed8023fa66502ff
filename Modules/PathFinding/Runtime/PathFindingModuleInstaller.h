#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Modules::Pathfinding {

// Binds IPathfindingSystem to a single PathfindingSystem.
class PathFindingModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Modules::Pathfinding
