#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::SpecialCases {

// The special-case prizes service.
class SpecialCasesGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::SpecialCases
