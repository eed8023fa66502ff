#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Support {

// The help system over the help-desk provider, single instances (the provider is made when first needed).
class HelpDeskCoreInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Support
