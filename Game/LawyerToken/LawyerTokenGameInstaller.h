#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::LawyerToken {

// The lawyer-token listener and the exchange the lawyers' registry fires spin lawyers with.
class LawyerTokenGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::LawyerToken
