/*
 * Adds the static game model to the profile and dynamic model that CallProfileBase resolves for
 * the reply.
 */
#include "Core/Game/Server/Calls/Chests/CallChestsBase.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Chests {

void CallChestsBase::Inject(Platform::DI::DiContainer& container) {
    CallProfileBase::Inject(container);
    gameData = &container.Resolve<Game::Base::Model::IGameStaticModel>();
}

} // namespace Tamsel::Core::Chests
