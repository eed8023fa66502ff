#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Travel {

// Binds the travel module's ports (the scene changer, the travel events listener) and the travel to court, all
// single instances, with the local loading screen unless the game's menus bound one.
class BrovanTravelGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Travel
