/*
 * Binds the asset interface to a single manager, which NonLazy has created during the container's
 * build, before anyone resolves it.
 */
#include "Core/Game/AssetsProviders/DIBundleInstaller.h"

#include "Core/Game/AssetsProviders/AssetManager.h"

namespace Tamsel::Core::Game::AssetsProviders {

void DIBundleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IAssetProvider>().To<AssetManager>().AsSingle().NonLazy();
}

} // namespace Tamsel::Core::Game::AssetsProviders
