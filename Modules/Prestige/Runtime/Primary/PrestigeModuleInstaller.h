/*
 * Declares the stateless installer that registers the prestige rank provider in a container.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Prestige {

class PrestigeModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Prestige
