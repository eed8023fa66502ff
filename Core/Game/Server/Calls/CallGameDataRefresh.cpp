/*
 * Points gameData at the container's static game model, so Inject has to run before the reply is
 * read.
 */
#include "Core/Game/Server/Calls/CallGameDataRefresh.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallGameDataRefresh::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    gameData = &container.Resolve<Game::Base::Model::IGameStaticModel>();
}

} // namespace Tamsel::Core
