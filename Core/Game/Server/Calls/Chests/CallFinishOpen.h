#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Chests/CallChestsPrizesBase.h"

namespace Tamsel::Core::Chests {

// "/ChestsService/FinishOpen": opens a chest whose opening time has passed.
class CallFinishOpen : public CallChestsPrizesBase {
public:
    class Factory : public CallCreator<CallFinishOpen> {};

    CallFinishOpen() { _command = "/ChestsService/FinishOpen"; }

    static void Describe(Json::Members<CallFinishOpen>& m) { m.Base<CallChestsPrizesBase>(); }
};

} // namespace Tamsel::Core::Chests
