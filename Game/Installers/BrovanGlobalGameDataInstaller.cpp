/*
 * Puts the game's models and the player profile in the container. The profile's general type
 * forwards to the one BrovanUserModel, so a change made through either type is seen through the
 * other.
 */
#include "Game/Installers/BrovanGlobalGameDataInstaller.h"

#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"

namespace Tamsel::Brovan::Game::Installer {

void BrovanGlobalGameDataInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<BrovanGameStaticModel>().AsSingle();
    container.BindInterfacesAndSelfTo<BrovanGameDynamicModel>().AsSingle();
    container.Bind<User::BrovanUserModel>().NonLazy();
    container.Bind<Core::User::UserModel>().To<User::BrovanUserModel>().FromResolve();
}

} // namespace Tamsel::Brovan::Game::Installer
