#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Investigation {

// The registry; its ports are the game's to bind.
class InvestigationModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Investigation
