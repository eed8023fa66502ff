/*
 * Declares the installer that binds the bonuses system into a given container.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Bonuses {

class BonusesModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Bonuses
