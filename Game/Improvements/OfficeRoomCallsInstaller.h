#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

// The creator of the improvement prize claim, after the call factory.
class OfficeRoomCallsInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Improvements
