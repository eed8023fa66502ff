/*
 * Makes the pooled controllers known to scene data under fixed names. The pool components are
 * registered by the same call, so a caller need not do that separately.
 */
#include "Core/Frameworks/MVC/MVCComponents.h"

#include "Core/Frameworks/MVC/GenericPooledController.h"
#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Core/Frameworks/Pools/PoolsComponents.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Frameworks::MVC {

void RegisterMVCComponents(Platform::SceneData::ComponentRegistry& registry) {
    Core::Game::Utils::Pools::RegisterPoolsComponents(registry);
    registry.Register<GenericPooledController>("GenericPooledController");
    registry.Register<PooledByTypeController>("PooledByTypeController");
}

} // namespace Tamsel::Frameworks::MVC
