#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// The game's long-lived data: the static and dynamic game models, each one instance under its interfaces and
// its own type, and the player profile, one BrovanUserModel made when the container is built, which every
// request for a UserModel gets. Installed in the project context: the login fills these models during the
// boot scene, and the game scene's context is built anew each time the game scene is entered.
class BrovanGlobalGameDataInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
