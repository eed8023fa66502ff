#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

namespace Tamsel::Core::Friends {

// "Friends/Refresh": the friend lists, in the dynamic data.
class CallRefresh : public CallProfileBase {
public:
    class Factory : public CallCreator<CallRefresh> {};

    CallRefresh() { _command = "Friends/Refresh"; }

    static void Describe(Json::Members<CallRefresh>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core::Friends
