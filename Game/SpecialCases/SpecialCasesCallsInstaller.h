#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::SpecialCases {

// The creator of the special-case prize claim, after the call factory.
class SpecialCasesCallsInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::SpecialCases
