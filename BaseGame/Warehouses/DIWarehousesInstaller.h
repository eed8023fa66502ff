#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The keyed stores of buildings, characters, inventories, items, players, progress, arenas, statistics and
// chests, each one instance made when the container is built, under its own type and its interface. The
// sales, incremental-sale, season and quest stores are bound by the installers of their systems.
class DIWarehousesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
