#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

// The improvements' ports with the game's answers, the menus' facade and description formats, and the loading
// popup's stand-in until the menus land.
class BrovanImprovementsGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Improvements
