/*
 * Points dynamicData at the shared dynamic game model; the session is left to CallSessionBinded,
 * at sending.
 */
#include "Core/Game/Server/Calls/CallProgressSet.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallProgressSet::Inject(Platform::DI::DiContainer& container) {
    CallSessionBinded::Inject(container);
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core
