#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Skills {

// Binds the skills registry; the game binds its ports.
class SkillsModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Skills
