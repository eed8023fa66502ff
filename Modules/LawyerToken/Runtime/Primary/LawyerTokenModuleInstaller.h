#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::LawyerToken {

// The creator of the exchange call (after the call factory); the game binds the lawyer-token listener.
class LawyerTokenModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::LawyerToken
