/*
 * Points the claim's reply at the container's user model, so that the answer updates the shared
 * player.
 */
#include "Game/Improvements/CallOfficeRoomClaimPrize.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

void CallOfficeRoomClaimPrize::Inject(Platform::DI::DiContainer& container) {
    Core::CallSessionAtCreation::Inject(container);
    player = &container.Resolve<Core::User::UserModel>();
}

} // namespace Tamsel::Brovan::Game::Improvements
