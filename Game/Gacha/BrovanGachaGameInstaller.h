#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Gacha {

// The spin system, as the framework's and as itself, the menus' facade and the creators of the two spin calls;
// stand-ins give way to the lawyers, the menus and the result menu where those are bound.
class BrovanGachaGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Gacha
