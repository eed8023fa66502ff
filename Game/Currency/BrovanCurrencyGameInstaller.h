#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Currency {

// The game's side of the currencies: the resource rows, the counters, the save port, the controller factory, the
// events listener, the "/User/UsePremium" call, and stand-ins for the ports the zones, the city, the menus and
// the gameplay-event hub fill.
class BrovanCurrencyGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Currency
