#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Investigation {

// The game's answers to the investigations' ports, each unless one is bound already (tests bind fakes above the
// scene), and the menus' facade; no gems are spent until the purchases facade lands.
class InvestigationGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Investigation
