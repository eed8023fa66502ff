#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Away {

// The away ports of the game: the time away, the offline simulation, and the parts of the firm it advances
// that later features bind (offices, lawyer draft, marketing; rooms over the zones registry).
class BrovanAwayGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Away
