#pragma once

#include "Core/Game/Server/Account/CallUserRegisterLoginBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/Register": a new account for this device. "device" (the device's name and model) is set when the
// call is made; the caller sets the rest, each once. On success the new user id is kept as "lpid", so every
// later start logs in.
class CallUserRegister : public CallUserRegisterLoginBase {
public:
    class Factory : public CallCreator<CallUserRegister> {};

    CallUserRegister();

    // The signed-in platform account, both or neither.
    void SetSocialNetworkId(const std::string& id) { AddParameterOnce("socialNetworkId", id); }
    void SetSocialNetwork(const std::string& network) { AddParameterOnce("socialNetwork", network); }
    // "debug": "1" or "0".
    void IsACallDebug(bool flag) { AddParameterOnce("debug", std::string(flag ? "1" : "0")); }

    static void Describe(Json::Members<CallUserRegister>& m) { m.Base<CallUserRegisterLoginBase>(); }

protected:
    // Keeps the new id as "lpid", marks the first session of the day and shows the profile.
    void FinishedOk() override;
};

} // namespace Tamsel::Core
