#pragma once

#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Core/Game/Server/CallCreator.h"

#include <string>

namespace Tamsel::Core {

// "User/CheckLink": whether the platform account is linked to this player; refused with
// SocialNetworkLinkDoesNotExist (1902) when it is linked to nobody.
class CallCheckLink : public CallProfileBase {
public:
    class Factory : public CallCreator<CallCheckLink> {};

    CallCheckLink() { _command = "User/CheckLink"; }

    // The platform account's id, once per call.
    void SetId(const std::string& id) { AddParameterOnce("id", id); }
    // The platform's proof that this device signed in to that account; the server refuses the call without it.
    void SetAuthCode(const std::string& code) { AddParameterOnce("authCode", code); }

    static void Describe(Json::Members<CallCheckLink>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
