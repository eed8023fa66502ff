#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core::Friends {

// "Friends/Accept": accepts the friend request of an inbox message.
class CallAccept : public CallProfileBase {
public:
    class Factory : public CallCreator<CallAccept> {};

    CallAccept() { _command = "Friends/Accept"; }

    void SetMessage_id(const std::string& messageId) { AddParameter("message_id", messageId); }
    // Once per call.
    void SetNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallAccept>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core::Friends
