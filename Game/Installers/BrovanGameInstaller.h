#pragma once

#include "Game/Root/GameSystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Installer {

// The game scene's composition root, a scene installer of the game scene: the scene's game root (as an
// instance) and the walk module (one instance). The game's module and game installers join here in their
// fixed order as the composition lands; until then the context that holds the scene's services binds them
// (GameSystemsStandInInstaller for the systems not built yet).
class BrovanGameInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<GameSystem> gameSystem;

    static void DescribeFields(Platform::Fields::Fields<BrovanGameInstaller>& f) {
        f("gameSystem", &BrovanGameInstaller::gameSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
