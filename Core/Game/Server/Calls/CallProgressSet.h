/*
 * Reports a chapter and a level to the server, and reads the reply's dynamicData onto the shared
 * dynamic game model. The base decides when the session is added, so nothing here sets it.
 */
#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/CallSessionBinded.h"

#include <string>

namespace Tamsel::Core {

// "Progress/Set": the framework tutorial's progress. Takes the session when sent.
class CallProgressSet : public CallSessionBinded {
public:
    class Factory : public CallCreator<CallProgressSet> {};

    CallProgressSet() { _command = "Progress/Set"; }
    // Must run before a reply is read, because dynamicData is null until then.
    void Inject(Platform::DI::DiContainer& container) override;

    void SetChapter(const std::string& chapter) { AddParameter("chapter", chapter); }
    void SetCurrent_level(int currentLevel) { AddParameter("current_level", currentLevel); }

    // Reply.
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;

    static void Describe(Json::Members<CallProgressSet>& m) {
        m.Base<CallSessionBinded>();
        m("dynamicData", &CallProgressSet::dynamicData);
    }
};

} // namespace Tamsel::Core
