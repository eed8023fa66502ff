#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Cases {

// The case system, its factories, and the special controller and creator under the id "special". The game
// binds the module's ports.
class CasesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Cases
