#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The lawyer menus' two facades, and the stand-ins of their popups and of the tokens a fired spin lawyer gives
// back, each giving way to one bound first.
class LawyerMenuAdaptersInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Lawyers
