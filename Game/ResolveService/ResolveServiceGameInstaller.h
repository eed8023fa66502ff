#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::ResolveService {

// The requirement resolver, as a single instance, unless one is bound already.
class ResolveServiceGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::ResolveService
