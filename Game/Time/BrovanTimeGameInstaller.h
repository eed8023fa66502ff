#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Time {

// ITimeService to the game's BrovanTimeService, one instance.
class BrovanTimeGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Time
