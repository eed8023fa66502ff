/*
 * Asks for the rankings with only the inherited parameters. Inject supplies the controller the
 * reply is read onto, so a result outlives the call.
 */
#pragma once

#include "Core/Game/Base/System/Ranking/IRankingController.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

namespace Tamsel::Core {

// "/User/RefreshRanking": the rankings, read onto the ranking controller in place.
class CallRefreshRanking : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallRefreshRanking> {};

    CallRefreshRanking() { _command = "/User/RefreshRanking"; }
    // Has to run before the reply is read, as rankingData is null until then.
    void Inject(Platform::DI::DiContainer& container) override;

    // Reply.
    Game::Base::System::IRankingController* rankingData = nullptr;

    static void Describe(Json::Members<CallRefreshRanking>& m) {
        m.Base<CallSessionAtCreation>();
        m("rankingData", &CallRefreshRanking::rankingData);
    }
};

} // namespace Tamsel::Core
