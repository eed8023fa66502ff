#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Statistics {

// The statistics store with its ports over the save root, and the game's counters.
class BrovanStatisticsGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Statistics
