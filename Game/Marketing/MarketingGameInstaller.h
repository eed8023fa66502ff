#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Marketing {

// Binds marketing, its six services, its save port and its part of the time away; the menu stays a do-nothing
// port until the menus bind theirs.
class MarketingGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Marketing
