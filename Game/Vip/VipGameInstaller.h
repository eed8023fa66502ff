#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Vip {

// The VIP visitors: the game's VIP service (also the package's service and the game root's), its factories and
// rows, the scene's figure, the reward and the listener that tells the UI. Gives way to a VIP service bound above
// the scene (tests bind a recording one).
class VipGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Vip
