/*
 * Adds the scene components of the builders module and the game's installer to one registry, so
 * that a single call covers both.
 */
#include "Game/Builders/BuildersGameComponents.h"

#include "Game/Builders/BrovanBuildersInstaller.h"
#include "Modules/Builders/Runtime/Primary/BuildersComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Builders {

void RegisterBuildersGameComponents(Platform::SceneData::ComponentRegistry& registry) {
    Brovan::Builders::RegisterBuildersComponents(registry);
    registry.Register<BrovanBuildersInstaller>("BrovanBuildersInstaller");
}

} // namespace Tamsel::Brovan::Game::Builders
