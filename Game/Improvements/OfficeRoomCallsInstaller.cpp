/*
 * Makes the prize claim call known to the call factory by binding its creator, and binds nothing
 * else.
 */
#include "Game/Improvements/OfficeRoomCallsInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Improvements/CallOfficeRoomClaimPrize.h"

namespace Tamsel::Brovan::Game::Improvements {

void OfficeRoomCallsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Core::CallFactory::BindCreatorOf<CallOfficeRoomClaimPrize>(container);
}

} // namespace Tamsel::Brovan::Game::Improvements
