#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// A do-nothing stand-in, one instance each, for every game system and service the game root and the game
// scene's steps use that has not been built yet, so that the game scene runs headless meanwhile. Each
// system's issue removes its line here and installs its own installer in BrovanGameInstaller's order. (The
// save's ports, prestige and the new-version popup have their stand-ins in BrovanSaveGameInstaller; the
// session service, the save service and the walk module are real and bound by their own installers.)
class GameSystemsStandInInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
