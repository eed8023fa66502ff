#pragma once

#include "Core/Game/Server/CallSessionBinded.h"
#include "Core/Game/User/UserModel.h"

#include <string>

namespace Tamsel::Core {

// What the two resource calls of the profile share: the resource they act on, the session when sent, and a
// reply whose "player" is read onto the one profile.
class CallUserResourceBase : public CallSessionBinded {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Once per call.
    void SetResource(const std::string& resource) { AddParameterOnce("resource", resource); }

    // Reply.
    User::UserModel* player = nullptr;

    static void Describe(Json::Members<CallUserResourceBase>& m) {
        m.Base<CallSessionBinded>();
        m("player", &CallUserResourceBase::player);
    }
};

} // namespace Tamsel::Core
