#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

namespace Tamsel::Core {

// "/Quests/Refresh": the server quests, in the dynamic data.
class CallQuestsRefresh : public CallProfileBase {
public:
    class Factory : public CallCreator<CallQuestsRefresh> {};

    CallQuestsRefresh() { _command = "/Quests/Refresh"; }

    static void Describe(Json::Members<CallQuestsRefresh>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
