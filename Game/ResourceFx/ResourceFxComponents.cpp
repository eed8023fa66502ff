/*
 * Registers the two component types of this folder with a component registry under fixed string
 * names, so that they can be looked up by those names.
 */
#include "Game/ResourceFx/ResourceFxComponents.h"

#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Game/ResourceFx/ResourcesEffectsServiceInstaller.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::ResourceFx {

void RegisterResourceFxComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ResourcesEffectsService>("ResourcesEffectsService");
    registry.Register<ResourcesEffectsServiceInstaller>("ResourcesEffectsServiceInstaller");
}

} // namespace Tamsel::Brovan::Game::ResourceFx
