/*
 * Describes the device in the registration request and, after a success, stores the new user id
 * before showing the player.
 */
#include "Core/Game/Server/Account/CallUserRegister.h"

#include "Platform/Engine/SystemInfo.h"

namespace Tamsel::Core {

using Platform::Engine::SystemInfo;

CallUserRegister::CallUserRegister() {
    _command = "User/Register";
    AddParameter("device", SystemInfo::deviceName() + " " + SystemInfo::deviceModel());
}

void CallUserRegister::FinishedOk() {
    gameData->SetLocalUserId(player->id_user);
    player->isfirstSessionOfDay = true;
    ShowPlayer();
}

} // namespace Tamsel::Core
