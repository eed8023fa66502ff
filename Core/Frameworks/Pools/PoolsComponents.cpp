/*
 * Makes ObjectPool known to scene data under its name; the Pool template is not registered here.
 */
#include "Core/Frameworks/Pools/PoolsComponents.h"

#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::Game::Utils::Pools {

void RegisterPoolsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ObjectPool>("ObjectPool");
}

} // namespace Tamsel::Core::Game::Utils::Pools
