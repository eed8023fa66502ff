#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core::Friends {

// "Friends/Cancel": turns down the friend request of an inbox message.
class CallCancel : public CallProfileBase {
public:
    class Factory : public CallCreator<CallCancel> {};

    CallCancel() { _command = "Friends/Cancel"; }

    void SetMessage_id(const std::string& messageId) { AddParameter("message_id", messageId); }
    // Once per call.
    void SetNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallCancel>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core::Friends
