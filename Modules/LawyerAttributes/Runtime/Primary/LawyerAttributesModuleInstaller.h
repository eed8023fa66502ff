#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::LawyerAttributes {

// Binds the attribute generator; the game binds the ports it reads.
class LawyerAttributesModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::LawyerAttributes
