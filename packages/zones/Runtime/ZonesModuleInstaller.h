#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Zones {

// The zones module: the registry behind IZonesSystem and the factories of the zones' four sub-controllers,
// single instances. The ports it needs come from ZonesGameDefaultInstaller or the game's own installer.
class ZonesModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Zones
