/*
 * Defines the call that posts a chat message: the constructor sets the command path, the two
 * setters add the channel and the text as parameters, and the reply has no members beyond the
 * base's.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Core {

// "/ChatService/AddMessage": posts a message to a chat channel.
class CallAddMessage : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallAddMessage> {};

    CallAddMessage() { _command = "/ChatService/AddMessage"; }

    void SetChannel(const std::string& channel) { AddParameter("channel", channel); }
    void SetMessage(const std::string& message) { AddParameter("message", message); }

    static void Describe(Json::Members<CallAddMessage>& m) { m.Base<CallSessionAtCreation>(); }
};

} // namespace Tamsel::Core
