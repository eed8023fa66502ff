#pragma once

#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/UpdateLink": links the platform account to the player, once the server has checked the platform's
// proof that this device signed in to it.
class CallUpdateLink : public CallProfileBase {
public:
    class Factory : public CallCreator<CallUpdateLink> {};

    CallUpdateLink() { _command = "User/UpdateLink"; }

    // Each once per call.
    void SetIdUser(const std::string& idUser) { AddParameterOnce("idUser", idUser); }
    void SetId(const std::string& id) { AddParameterOnce("id", id); }
    void SetSocialNetwork(const std::string& network) { AddParameterOnce("socialNetwork", network); }
    void SetAuthCode(const std::string& code) { AddParameterOnce("authCode", code); }

    static void Describe(Json::Members<CallUpdateLink>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
