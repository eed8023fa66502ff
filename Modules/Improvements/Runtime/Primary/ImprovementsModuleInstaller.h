#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Improvements {

// The improvements system; the game binds its ports.
class ImprovementsModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Improvements
