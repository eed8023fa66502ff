/*
 * Gives a call its session and the two shared models its reply fills. Derived calls run this
 * first, then resolve their own targets.
 */
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include "Core/Game/Server/Calls/CallInjection.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallProfileBase::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    Calls::AddSessionAtCreation(*this, container);
    player = &container.Resolve<User::UserModel>();
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core
