#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::People {

// IPeopleSystem to PeopleSystem, one instance, and the factories of the people's sub-controllers; registers
// the module's state-machine actions. The ports come from the game's installer (or PeopleGameDefaultInstaller).
class PeopleModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::People
