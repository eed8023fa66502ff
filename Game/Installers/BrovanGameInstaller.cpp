#include "Game/Installers/BrovanGameInstaller.h"

#include "Game/Root/GameSystem.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

void BrovanGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (GameSystem* root = gameSystem.Get()) container.Bind<GameSystem>().FromInstance(*root);
    // One per entry of the game scene: the game root releases its buffers when the scene goes.
    container.Bind<Walk::UnitWalkSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Installer
