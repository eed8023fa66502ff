#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "echo": the server sends "voice" back as "message". Carries no session; sent by the debug server menu.
class CallEcho : public CallBase {
public:
    class Factory : public CallCreator<CallEcho> {};

    CallEcho() { _command = "echo"; }

    // Reply.
    std::string message;

    static void Describe(Json::Members<CallEcho>& m) {
        m.Base<CallBase>();
        m("message", &CallEcho::message);
    }

    // Once per call.
    void SetVoice(const std::string& voice) { AddParameterOnce("voice", voice); }
};

} // namespace Tamsel::Core
