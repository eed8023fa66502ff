#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game {

// The base game's static and dynamic game models, each one instance made when the container is built, under
// its interface and its own type. The game binds its own models instead (BrovanGlobalGameDataInstaller).
class DIGameDataInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Game
