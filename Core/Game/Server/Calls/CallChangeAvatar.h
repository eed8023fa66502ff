#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"
#include "Core/Game/User/UserModel.h"

#include <string>

namespace Tamsel::Core {

// "User/ChangeAvatar": changes the player's avatar; the reply's profile is read onto the one profile.
class CallChangeAvatar : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallChangeAvatar> {};

    CallChangeAvatar() { _command = "User/ChangeAvatar"; }
    void Inject(Platform::DI::DiContainer& container) override;

    // Once per call.
    void SetAvatar(const std::string& avatar) { AddParameterOnce("avatar", avatar); }

    // Reply.
    User::UserModel* player = nullptr;

    static void Describe(Json::Members<CallChangeAvatar>& m) {
        m.Base<CallSessionAtCreation>();
        m("player", &CallChangeAvatar::player);
    }
};

} // namespace Tamsel::Core
