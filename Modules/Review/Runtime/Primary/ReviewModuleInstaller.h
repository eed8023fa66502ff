#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Review {

// The review service, single; no fallback popup unless the game bound one.
class ReviewModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Review
