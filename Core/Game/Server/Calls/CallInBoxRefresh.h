#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

namespace Tamsel::Core {

// "/InBox/Refresh": the inbox, in the dynamic data.
class CallInBoxRefresh : public CallProfileBase {
public:
    class Factory : public CallCreator<CallInBoxRefresh> {};

    CallInBoxRefresh() { _command = "/InBox/Refresh"; }

    static void Describe(Json::Members<CallInBoxRefresh>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
