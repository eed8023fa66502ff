#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Installer {

// The game's installer of the progress time reducer (ProgressTimeReducerInstaller). Until the reducer is
// built, its place binds the do-nothing stand-in of IGameProgressTimeReducerService.
class BrovanInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Installer
