/*
 * Points rankingData at the container's ranking controller, after the base has added the session
 * parameter.
 */
#include "Core/Game/Server/Calls/CallRefreshRanking.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallRefreshRanking::Inject(Platform::DI::DiContainer& container) {
    CallSessionAtCreation::Inject(container);
    rankingData = &container.Resolve<Game::Base::System::IRankingController>();
}

} // namespace Tamsel::Core
