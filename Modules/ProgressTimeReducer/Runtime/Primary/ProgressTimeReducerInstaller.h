#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::ProgressTimeReducer {

// The system, the tier lookup and the four use cases, single instances. The game binds the tier rows and the
// saver; without them there are no tiers and nothing is saved.
class ProgressTimeReducerInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
