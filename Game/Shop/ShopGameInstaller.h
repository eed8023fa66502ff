#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Shop {

// Binds the game's availability rules, the grant of a bought pack, the menus' shop facade and the listener that
// finishes the packs of earlier runs, one instance each; each gives way to a binding made first (tests bind fakes above
// the scene).
class ShopGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Shop
