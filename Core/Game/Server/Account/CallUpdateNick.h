#pragma once

#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/UpdateNick": the player's new nick; the reply's profile carries it.
class CallUpdateNick : public CallProfileBase {
public:
    class Factory : public CallCreator<CallUpdateNick> {};

    CallUpdateNick() { _command = "User/UpdateNick"; }

    // Once per call.
    void SetNick(const std::string& nick) { AddParameterOnce("nick", nick); }

    static void Describe(Json::Members<CallUpdateNick>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
