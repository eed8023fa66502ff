/*
 * Runs the base injection, then points dynamicData at the container's dynamic model, so a reply
 * fills that shared object.
 */
#include "Core/Game/Server/Calls/Inventories/InventoryCall.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Inventories {

void InventoryCall::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core::Inventories
