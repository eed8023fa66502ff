#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Procedures {

// Binds the game's procedure rows, bonuses, types in play and the procedure feature service.
class ProceduresGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Procedures
