#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Game {

// The debug settings: the call engine's (WebCallJsonEngineSettings) and the assertion system's
// (AssertionSystemSettings), one instance each with their shipped values.
class DebugSettings : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::Game
