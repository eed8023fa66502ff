#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::LawyerToken {

// The lawyer-token listener and the exchange the lawyers' registry fires spin lawyers with.
class LawyerTokenGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
    // The spins' and the lawyers' registry's ports to each other: the exchange call the registry fires spin
    // lawyers with, and the registry as the spins reach it. Both of those install first with stand-ins that give
    // way only to an earlier binding, so this runs before them; bindings made above the scene win.
    static void BindSpinLawyerPorts(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::LawyerToken
