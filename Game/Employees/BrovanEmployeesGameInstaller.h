#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Employees {

// The employees registry and the game's side of it: spawning, events, the choice of zones, the staff menu's
// facade and the registry's part of the save.
class BrovanEmployeesGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Employees
