#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Game::AssetsProviders {

// The asset service: IAssetProvider to AssetManager, one instance made when the container is built, with the
// message bus, the static game model, the atlas settings (when bound) and the preferences.
class DIBundleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::Game::AssetsProviders
