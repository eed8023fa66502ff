/*
 * Adds the stored user id to the login request and, after a success, updates and shows the player.
 */
#include "Core/Game/Server/Account/CallUserLogin.h"

namespace Tamsel::Core {

void CallUserLogin::Inject(Platform::DI::DiContainer& container) {
    CallUserRegisterLoginBase::Inject(container);
    AddParameter("id_user", gameData->LocalUserId());
}

void CallUserLogin::FinishedOk() {
    player->isfirstSessionOfDay = first_session_of_day;
    ShowPlayer();
}

} // namespace Tamsel::Core
