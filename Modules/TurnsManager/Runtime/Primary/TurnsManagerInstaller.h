#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::TurnsManager {

// A new turns controller for every request, on the requester's own runner.
class TurnsManagerInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::TurnsManager
