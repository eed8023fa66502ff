#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

// The default of every port of the zones module except the row lookup (the game's): the model and
// controller factories, the finder of zone views in the scene, the build widgets' pool, the creation and
// hierarchy services, the slot controller factory, the (empty) effects of zone jobs, and zone settings whose
// speed level 0 stands still and level 1 runs at normal speed.
class ZonesGameDefaultInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;

    // The same without the settings, each giving way to a binding the context chain has already: for a
    // game that binds its own settings and some ports of its own.
    static void InstallDefaultPorts(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Zones
