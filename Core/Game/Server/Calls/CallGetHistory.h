/*
 * Asks for one channel's messages and keeps them in the call itself, as a list of strings. No
 * shared model is involved, so the base's Inject is enough.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>
#include <vector>

namespace Tamsel::Core {

// "/ChatService/GetHistory": the messages of a chat channel.
class CallGetHistory : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallGetHistory> {};

    CallGetHistory() { _command = "/ChatService/GetHistory"; }

    void SetChannel(const std::string& channel) { AddParameter("channel", channel); }

    // Reply.
    std::vector<std::string> chat_history;

    static void Describe(Json::Members<CallGetHistory>& m) {
        // Keeps the fields the base describes in this reply's mapping.
        m.Base<CallSessionAtCreation>();
        m("chat_history", &CallGetHistory::chat_history);
    }
};

} // namespace Tamsel::Core
