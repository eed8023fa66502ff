#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Bonuses {

// The bonus formulas and the bonuses' events listener.
class BrovanBonusesGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Bonuses
