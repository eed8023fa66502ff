#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Managers {

// The managers: the service over the game's rows (saving through the save service, telling the menus), its
// multipliers, the shop's facade and the managers' persons in the city.
class ManagerGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Managers
