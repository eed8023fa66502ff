#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Chests/CallChestsPrizesBase.h"

namespace Tamsel::Core::Chests {

// "/ChestsService/FinishOpenInstantly": ends a chest's opening at once, for the premium resource.
class CallFinishOpenInstantly : public CallChestsPrizesBase {
public:
    class Factory : public CallCreator<CallFinishOpenInstantly> {};

    CallFinishOpenInstantly() { _command = "/ChestsService/FinishOpenInstantly"; }

    static void Describe(Json::Members<CallFinishOpenInstantly>& m) { m.Base<CallChestsPrizesBase>(); }
};

} // namespace Tamsel::Core::Chests
