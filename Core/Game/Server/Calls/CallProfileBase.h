#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/User/UserModel.h"

namespace Tamsel::Core {

// The shape most calls of the catalogue share: "session" as it is when the call is made, and a reply whose
// "player" and "dynamicData" fill the one player profile and the one dynamic game model in place.
class CallProfileBase : public CallBase {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Reply.
    User::UserModel* player = nullptr;
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;

    static void Describe(Json::Members<CallProfileBase>& m) {
        m.Base<CallBase>();
        m("player", &CallProfileBase::player);
        m("dynamicData", &CallProfileBase::dynamicData);
    }
};

} // namespace Tamsel::Core
