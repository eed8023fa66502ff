#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Skills {

// The game's side of the skills: the registry's ports, the features' skill service and the menus' facade; the
// menus, the instant skills' targets and the staff stand in until they are built.
class SkillsGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Skills
