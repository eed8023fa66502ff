#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/UpdateToken": the device's push token. "id_user" (the profile's id), "session" and "platform" are set
// when the call is made; the push-token sender sets "language" and "token", each once.
class CallUserUpdateToken : public CallBase {
public:
    class Factory : public CallCreator<CallUserUpdateToken> {};

    CallUserUpdateToken() { _command = "User/UpdateToken"; }
    void Inject(Platform::DI::DiContainer& container) override;

    void SetLanguage(const std::string& language) { AddParameterOnce("language", language); }
    void SetToken(const std::string& token) { AddParameterOnce("token", token); }

    static void Describe(Json::Members<CallUserUpdateToken>& m) { m.Base<CallBase>(); }
};

} // namespace Tamsel::Core
