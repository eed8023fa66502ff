#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Trial {

// The trial system and its factory, and the special trial controller, new for every trial. The ports come
// with the game (or with TrialDummiesInstaller).
class TrialInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Trial
