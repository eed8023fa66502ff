#pragma once

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core::Chests {

// What the chest calls of the rule framework share: the time of the action in server seconds and the chest;
// the reply fills the profile and both game models.
class CallChestsBase : public CallProfileBase {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // In decimal text.
    void SetTime(int time) { AddParameter("time", std::to_string(time)); }
    // The chest's id.
    void SetId(const std::string& id) { AddParameter("id", id); }

    // Reply.
    Game::Base::Model::IGameStaticModel* gameData = nullptr;

    static void Describe(Json::Members<CallChestsBase>& m) {
        m.Base<CallProfileBase>();
        m("gameData", &CallChestsBase::gameData);
    }
};

} // namespace Tamsel::Core::Chests
