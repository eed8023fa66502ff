#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Select {

// Binds the select listener to BrovanSelectServiceEventsListener, a single instance.
class BrovanSelectGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Select
