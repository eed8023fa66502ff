#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Frameworks::Assertion::Installers {

// The assertion system as a single instance under all its interfaces and its own type, made on first use
// from the bound AssertionSystemSettings and IAnalyticsProvider.
class DiAssertionSystemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Frameworks::Assertion::Installers
