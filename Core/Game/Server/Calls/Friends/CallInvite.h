#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Core::Friends {

// "Friends/Invite": sends a friend request to a player by nick; the reply carries nothing of its own.
class CallInvite : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallInvite> {};

    CallInvite() { _command = "Friends/Invite"; }

    // Once per call.
    void SetNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallInvite>& m) { m.Base<CallSessionAtCreation>(); }
};

} // namespace Tamsel::Core::Friends
