#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The lawyer menus' two facades, the tokens a fired spin lawyer gives back as the spins count them, and the
// stand-in of the popups, giving way to one bound first.
class LawyerMenuAdaptersInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Lawyers
