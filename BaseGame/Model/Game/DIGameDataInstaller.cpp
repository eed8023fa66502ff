/*
 * Binds both game models, with NonLazy so that they are constructed while the container is built,
 * not at first use.
 */
#include "BaseGame/Model/Game/DIGameDataInstaller.h"

#include "BaseGame/Model/Game/GameDynamicModel.h"
#include "BaseGame/Model/Game/GameStaticModel.h"

namespace Tamsel::Game {

void DIGameDataInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<GameStaticModel>().NonLazy();
    container.BindInterfacesAndSelfTo<GameDynamicModel>().NonLazy();
}

} // namespace Tamsel::Game
