#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Balance {

// The hourly salaries, one instance; the salaries and skills ports answer none until their features bind them.
class BalanceGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Balance
