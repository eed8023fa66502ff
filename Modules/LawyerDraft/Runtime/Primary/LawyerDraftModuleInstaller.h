#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::LawyerDraft {

// Binds the draft service; the game binds the rows it reads.
class LawyerDraftModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::LawyerDraft
