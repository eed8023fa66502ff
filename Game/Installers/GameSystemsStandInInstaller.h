#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// Do-nothing stand-ins, one instance each, of the game scene's systems that no installer of
// BrovanGameInstaller's order binds and that are not built yet: the menus of the game's UI not built yet (welcome
// back, main menu, shop, investigations), the camera service, music and sound, the tutorials and the push messaging
// controller. Each gives way to a binding the context chain already has. The welcome-back stand-in pays the time
// away. Each system's issue removes its line here and has its own installer named by the game scene.
class GameSystemsStandInInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
