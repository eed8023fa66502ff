/*
 * Differs from CallFinishOpen only in its command. The time and id setters, the reply mapping and
 * the prize announcement are all inherited.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Chests/CallChestsPrizesBase.h"

namespace Tamsel::Core::Chests {

// "/FreeChestsService/FinishOpen": opens a free chest.
class CallFinishOpenFree : public CallChestsPrizesBase {
public:
    class Factory : public CallCreator<CallFinishOpenFree> {};

    CallFinishOpenFree() { _command = "/FreeChestsService/FinishOpen"; }

    static void Describe(Json::Members<CallFinishOpenFree>& m) { m.Base<CallChestsPrizesBase>(); }
};

} // namespace Tamsel::Core::Chests
