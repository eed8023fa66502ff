/*
 * Resolves both models the purchase reply fills; no session is added here, since CallSessionBinded
 * takes it at sending.
 */
#include "Core/Game/Server/Calls/CallInGame.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallInGame::Inject(Platform::DI::DiContainer& container) {
    CallSessionBinded::Inject(container);
    player = &container.Resolve<User::UserModel>();
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core
