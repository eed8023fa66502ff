/*
 * Ties three component classes to their names in the scene-data registry. The names are string
 * literals, so renaming a class does not change the name it is registered under.
 */
#include "Core/Game/AssetsProviders/AssetsProvidersComponents.h"

#include "Core/Game/AssetsProviders/Atlas.h"
#include "Core/Game/AssetsProviders/AtlasBundleTester.h"
#include "Core/Game/AssetsProviders/TaskLoadBundles.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::Game::AssetsProviders {

void RegisterAssetsProvidersComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskLoadBundles>("TaskLoadBundles");
    registry.Register<Atlas>("Atlas");
    registry.Register<AtlasBundleTester>("AtlasBundleTester");
}

} // namespace Tamsel::Core::Game::AssetsProviders
