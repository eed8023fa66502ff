/*
 * Runs the base injection, then points model and dynamicData at the container's shared objects,
 * which the reply fills directly.
 */
#include "Core/Game/Server/Calls/Items/CallItemBase.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Items {

void CallItemBase::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    model = &container.Resolve<User::UserModel>();
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core::Items
