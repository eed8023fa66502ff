#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core::Friends {

// "Friends/SendGift": sends a friend the gift of the configuration.
class CallSendGift : public CallProfileBase {
public:
    class Factory : public CallCreator<CallSendGift> {};

    CallSendGift() { _command = "Friends/SendGift"; }

    // Once per call.
    void SetFullNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallSendGift>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core::Friends
