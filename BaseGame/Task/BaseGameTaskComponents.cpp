/*
 * Registers the warehouse start-up step under the name by which the component registry knows it.
 */
#include "BaseGame/Task/BaseGameTaskComponents.h"

#include "BaseGame/Task/TaskInitWarehouses.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Game {

void RegisterBaseGameTaskComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskInitWarehouses>("TaskInitWarehouses");
}

} // namespace Tamsel::Game
