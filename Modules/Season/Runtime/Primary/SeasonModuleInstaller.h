#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Season {

// Binds the seasons system, one instance, as itself and as each of its interfaces. Its ports are the game's;
// those the container does not bind are do-nothing ones.
class SeasonModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Season
