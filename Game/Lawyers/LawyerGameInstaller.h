#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The lawyers' registry (also the root's lawyers system, the lawyers' salaries and their save port), its events
// listener and seasonal rule, and the stand-ins of the server's exchange and the menus, each giving way to one
// bound first.
class LawyerGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Lawyers
