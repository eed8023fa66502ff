#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Chests/CallChestsPrizesBase.h"

namespace Tamsel::Core::Chests {

// "/ChestsService/OpenInstantly": opens a chest at once, for the premium resource.
class CallOpenInstantly : public CallChestsPrizesBase {
public:
    class Factory : public CallCreator<CallOpenInstantly> {};

    CallOpenInstantly() { _command = "/ChestsService/OpenInstantly"; }

    static void Describe(Json::Members<CallOpenInstantly>& m) { m.Base<CallChestsPrizesBase>(); }
};

} // namespace Tamsel::Core::Chests
