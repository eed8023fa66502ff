#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"
#include "Core/Game/User/UserModel.h"

#include <string>

namespace Tamsel::Core::Items {

// What the two item calls of the rule framework share: the time of the action in server seconds, and a reply
// whose profile comes under "model".
class CallItemBase : public CallSessionAtCreation {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // In decimal text.
    void SetTime(int time) { AddParameter("Time", std::to_string(time)); }

    // Reply.
    std::string message;
    User::UserModel* model = nullptr;
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;

    static void Describe(Json::Members<CallItemBase>& m) {
        m.Base<CallSessionAtCreation>();
        m("message", &CallItemBase::message);
        m("model", &CallItemBase::model);
        m("dynamicData", &CallItemBase::dynamicData);
    }
};

} // namespace Tamsel::Core::Items
