#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Purchases {

// Binds the purchase facade as a single instance, with the loading popup's stand-in until the menus land.
class PurchasesGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Purchases
