#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::TimeToGems {

// Binds the gem price of time over its settings, which the general settings installer binds.
class TimeToGemsInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::TimeToGems
