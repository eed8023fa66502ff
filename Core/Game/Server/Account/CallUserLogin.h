#pragma once

#include "Core/Game/Server/Account/CallUserRegisterLoginBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/Login": the player of this device, by the user id kept as "lpid" (read when the call is made). The
// server asks for nothing else: whoever knows an id gets that account's session.
class CallUserLogin : public CallUserRegisterLoginBase {
public:
    class Factory : public CallCreator<CallUserLogin> {};

    CallUserLogin() { _command = "User/Login"; }
    void Inject(Platform::DI::DiContainer& container) override;

    // Reply.
    bool first_session_of_day = false;

    static void Describe(Json::Members<CallUserLogin>& m) {
        m.Base<CallUserRegisterLoginBase>();
        m("first_session_of_day", &CallUserLogin::first_session_of_day);
    }

protected:
    // Passes the reply's first session of the day to the profile and shows it.
    void FinishedOk() override;
};

} // namespace Tamsel::Core
