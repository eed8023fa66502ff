#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::Game::AssetsProviders {

// Registers the asset layer's scene components: TaskLoadBundles, Atlas and AtlasBundleTester.
void RegisterAssetsProvidersComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::Game::AssetsProviders
