#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Trial {

// The trial's four ports as logging doubles that play a trial alone; for trying trials out, never installed
// by the game.
class TrialDummiesInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Trial
