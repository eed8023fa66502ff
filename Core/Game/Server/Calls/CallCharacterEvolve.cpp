/*
 * Points the reply's dynamicData at the container's dynamic game model, once the base has added
 * the session parameter.
 */
#include "Core/Game/Server/Calls/CallCharacterEvolve.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallCharacterEvolve::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
}

} // namespace Tamsel::Core
