#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

// Binds the game's people system, one instance.
class BrovanPeopleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::People
