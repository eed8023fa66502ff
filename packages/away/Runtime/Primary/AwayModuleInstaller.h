#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Away {

// The away service, one instance, over the game's time and simulator ports.
class AwayModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Away
