#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Quests {

// The quest module's bindings, with the game's quest system in place of the module's own, bound also as the
// module's quest system and as the game root's view of it.
class QuestsModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Quests
