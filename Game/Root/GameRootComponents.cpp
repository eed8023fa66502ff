/*
 * Ties the component name "GameSystem" to the class of that name in the caller's registry.
 */
#include "Game/Root/GameRootComponents.h"

#include "Game/Root/GameSystem.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game {

void RegisterGameRootComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<GameSystem>("GameSystem");
}

} // namespace Tamsel::Brovan::Game
