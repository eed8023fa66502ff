/*
 * Declares the installer that adds the prestige bindings to the container it is handed.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Prestige {

class PrestigeGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Prestige
